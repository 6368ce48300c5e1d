#pragma once

#include <QCoreApplication>
#include <QString>

namespace folionix {

// What the launcher's link line will do with the address behind it, told to the author as they
// type. The launcher passes "mailto:", "http:" and "https:" addresses on as they are and puts
// "mailto:" before anything else, so a web page written without its scheme goes to the mail
// program.
struct AddressCheck {
    Q_DECLARE_TR_FUNCTIONS(AddressCheck)
public:
    enum class Verdict {
        Empty,     // no address: the link opens a message without a recipient
        Mail,      // an e-mail address, with or without "mailto:"
        Web,       // a web page with "http://" or "https://"
        LooksWeb,  // a web address without its scheme ("www.example.org"): it goes to the mail
                   // program unless "https://" is put in front
        Space,     // blanks inside: no address has them, and the mail program gets them as they are
        NoAddress, // neither an e-mail address nor a web page
    };
    Verdict verdict = Verdict::Empty;
    QString text; // what the field's mark says, its tooltip and its description for screen readers

    // Whether the author is asked before it is saved.
    bool looksWrong() const
    {
        return verdict == Verdict::LooksWeb || verdict == Verdict::Space ||
               verdict == Verdict::NoAddress;
    }
};

AddressCheck CheckAddress(const QString &address);

} // namespace folionix
