#pragma once

namespace folionix::widgets {

// While something the program must wait for holds it up (another copy's save): a busy cursor,
// and the windows keep painting, taking no input. Undone when it goes.
class BusyCursor {
public:
    BusyCursor() = default;
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
    // Call now and then while waiting.
    void show();

private:
    bool m_shown = false;
};

} // namespace folionix::widgets
