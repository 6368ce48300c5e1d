#!/usr/bin/env python3
"""The reader's page as readers meet it.

  reader_page.py browser  <folionix-page> <demo folder> <out folder>
      Writes the demo's page in a folder whose path has spaces and non-ASCII letters, opens it in
      headless Chromium and checks what a reader sees: title, heading, the manuscripts in order,
      each link leading to a document in the folder, the link line, the Info text, the author's
      colours and face, the keyboard's path through the links, nothing fetched and no script.
      A hostile settings file's page shows its markup as text. Saves <out>/reader-page.png.
  reader_page.py validate <folionix-page> <demo folder> <vnu.jar, or - for the one scripts/test fetches>
      The Nu HTML Checker (with CSS) finds no error and no warning in the demo's page and in
      pages of unusual settings.
Exit 77 (skipped, reason printed) when Chromium, Java or the checker is not there.
"""
import base64
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

SKIP = 77
HOSTILE = "<script>alert(1)</script>"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def write_ini(path, values):
    with open(path, "w", encoding="utf-8") as f:
        f.write("[UserFormSettings]\n")
        for key, value in values.items():
            f.write(f"{key}={value}\n")


def make_page(tool, folder):
    run = subprocess.run([tool, os.path.join(folder, "folionix.INI")], capture_output=True, text=True)
    if run.returncode != 0:
        fail(f"folionix-page on {folder} ended with {run.returncode}: {run.stderr.strip()}")
    return os.path.join(folder, "folionix.html")


def demo_folder(demo, parent):
    folder = os.path.join(parent, "Bücher für alle", "Tales & more")
    os.makedirs(folder)
    for name in os.listdir(demo):
        if os.path.isfile(os.path.join(demo, name)):
            shutil.copy(os.path.join(demo, name), folder)
    return folder


# Settings that stretch the page: hostile markup everywhere, six manuscripts with a blank one,
# names with spaces and URL characters, desktop colours, every style, no face.
UNUSUAL = [
    {"FormCaption": HOSTILE, "LabelCaption": '"><img src=x onerror=alert(1)>', "EmailOrURL": "javascript:alert(1)",
     "Button1": "&One && two", "Manuscript1": "a b#c?.pdf", "Button2": "</li>", "Manuscript2": "",
     "Button6": "", "Manuscript6": "javascript:alert(1)", "InfoButtonText": "</p><script>x</script>",
     "FormColor": "clBtnFace", "FontColor": "clWindowText", "FontName": 'X"; } </style><script>',
     "FontSize": "144", "FontBold": "1", "FontItalics": "1", "FontUnderline": "1", "FontStrikeout": "1"},
    {"FormCaption": "", "LabelCaption": "", "Manuscript1": "", "InfoButtonText": "", "FontName": "",
     "FontSize": "0", "FormColor": "$80000063", "FontColor": "nonsense"},
    {"FormCaption": "Web", "EmailOrURL": "https://example.org/a b?x=1&y=2%", "Manuscript1": "https://example.org/b",
     "Manuscript2": "C:\\Books\\x.pdf", "Manuscript3": "/home/a/y z.pdf", "Manuscript4": "\\\\srv\\share\\z.pdf",
     "Button3": "Ünïcödé ✓ 📚", "LabelCaption": "Write", "InfoButtonText": "Line\\one"},
]


def validate(tool, demo, vnu):
    if vnu == "-":
        cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
        fetched = sorted(glob.glob(os.path.join(cache, "folionix", "vnu-*", "node_modules", "vnu-jar", "build", "dist", "vnu.jar")))
        vnu = fetched[-1] if fetched else os.path.join(cache, "folionix", "vnu-<version>")
    if not shutil.which("java"):
        print("SKIPPED: no java to run the Nu HTML Checker")
        sys.exit(SKIP)
    if not os.path.isfile(vnu):
        print(f"SKIPPED: the Nu HTML Checker is not at {vnu} (scripts/test fetches it with npm)")
        sys.exit(SKIP)
    with tempfile.TemporaryDirectory() as parent:
        pages = [make_page(tool, demo_folder(demo, parent))]
        for number, values in enumerate(UNUSUAL):
            folder = os.path.join(parent, f"unusual {number}")
            os.makedirs(folder)
            write_ini(os.path.join(folder, "folionix.INI"), values)
            pages.append(make_page(tool, folder))
        run = subprocess.run(["java", "-jar", vnu, "--also-check-css", "--Werror", "--format", "text"] + pages,
                             capture_output=True, text=True)
        if run.returncode != 0:
            fail("the checker found faults:\n" + run.stdout + run.stderr)
    print(f"{len(pages)} pages valid, no warnings")


class Browser:
    """Headless Chromium driven through its DevTools pipe (file descriptors 3 and 4)."""

    def __init__(self, profile, log):
        self.commands_r, self.commands_w = os.pipe()
        self.replies_r, self.replies_w = os.pipe()
        os.set_inheritable(self.commands_r, True)
        os.set_inheritable(self.replies_w, True)

        def plumb():
            os.dup2(self.commands_r, 3)
            os.dup2(self.replies_w, 4)

        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--remote-debugging-pipe", f"--user-data-dir={profile}", "--window-size=800,640",
             "--force-device-scale-factor=1", "--hide-scrollbars", "about:blank"],
            stdout=log, stderr=log, preexec_fn=plumb, close_fds=False)
        os.close(self.commands_r)
        os.close(self.replies_w)
        self.next_id = 0
        self.buffer = b""
        self.session = None

    def call(self, method, params=None, timeout=30):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if self.session:
            message["sessionId"] = self.session
        os.write(self.commands_w, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while b"\0" not in self.buffer:
                chunk = os.read(self.replies_r, 65536)
                if not chunk:
                    fail(f"Chromium ended while waiting for the answer to {method}")
                self.buffer += chunk
            line, self.buffer = self.buffer.split(b"\0", 1)
            reply = json.loads(line)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    fail(f"{method}: {reply['error']}")
                return reply["result"]
        fail(f"no answer to {method} within {timeout} s")

    def open(self, url):
        self.session = None
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.call("Page.enable")
        self.call("Page.navigate", {"url": url})
        deadline = time.monotonic() + 30
        state = None
        while time.monotonic() < deadline:
            state = self.eval("document.readyState + ' ' + location.href")
            if state == "complete " + url:
                return
            time.sleep(0.05)
        fail(f"waited 30 s for {url} to load; the page said {state!r}")

    def eval(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in result:
            fail(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def key(self, key, code, vk):
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code,
                                                 "windowsVirtualKeyCode": vk})

    def close(self):
        try:
            self.session = None
            self.call("Browser.close", timeout=10)
        finally:
            self.process.wait(timeout=30)


READ = """(() => {
  const css = e => getComputedStyle(e);
  const links = [...document.querySelectorAll('ul a, ul span')];
  return {
    title: document.title,
    heading: document.querySelector('h1')?.textContent,
    items: links.map(a => [a.textContent, a.href || null]),
    link: [document.querySelector('.link a')?.textContent, document.querySelector('.link a')?.href],
    linkColour: css(document.querySelector('.link a')).color,
    itemColours: links.map(a => [css(a).color, css(a).borderTopColor, css(a).backgroundColor]),
    info: document.querySelector('.info')?.textContent,
    background: css(document.documentElement).backgroundColor,
    colour: css(document.body).color,
    face: css(document.body).fontFamily,
    weight: css(document.body).fontWeight,
    scripts: document.scripts.length,
    fetched: performance.getEntriesByType('resource').map(r => r.name),
    headings: [...document.querySelectorAll('h1, h2')].map(h => h.tagName + ' ' + h.textContent),
  };
})()"""


def browser(tool, demo, out):
    if not shutil.which("chromium"):
        print("SKIPPED: no chromium (Debian's package chromium)")
        sys.exit(SKIP)
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as parent:
        folder = demo_folder(demo, parent)
        page = make_page(tool, folder)
        hostile = os.path.join(parent, "hostile")
        os.makedirs(hostile)
        write_ini(os.path.join(hostile, "folionix.INI"), UNUSUAL[0])
        hostile_page = make_page(tool, hostile)
        log_path = os.path.join(out, "chromium.log")
        with open(log_path, "w") as log:
            chromium = Browser(os.path.join(parent, "profile"), log)
            try:
                check_demo(chromium, page, folder, out)
                check_hostile(chromium, hostile_page)
            except SystemExit:
                print(f"(Chromium's own messages: {log_path})")
                raise
            finally:
                chromium.close()
    print(f"the demo's page reads right in Chromium; screenshot {os.path.join(out, 'reader-page.png')}")


def check_demo(chromium, page, folder, out):
    url = "file://" + urllib.parse.quote(page)
    chromium.open(url)
    seen = chromium.eval(READ)

    def expect(what, wanted):
        if seen[what] != wanted:
            fail(f"{what}: wanted {wanted!r}, Chromium shows {seen[what]!r}")

    expect("title", "Tales from the Lighthouse")
    expect("heading", "Tales from the Lighthouse")
    expect("headings", ["H1 Tales from the Lighthouse", "H2 Info"])
    labels = [label for label, _ in seen["items"]]
    if labels != ["The Keeper's Daughter", "Fog Bell", "Last Light"]:
        fail(f"the manuscripts in order: {labels}")
    documents = ["KeepersDaughter.pdf", "FogBell.rtf", "LastLight.txt"]
    for (label, href), document in zip(seen["items"], documents):
        parsed = urllib.parse.urlparse(href or "")
        path = urllib.parse.unquote(parsed.path)
        if parsed.scheme != "file" or not os.path.isfile(path) or path != os.path.join(folder, document):
            fail(f"{label!r} links to {href!r}, which is not {os.path.join(folder, document)}")
    expect("link", ["Write to the author", "mailto:author@example.org"])
    expect("info", "Three short tales. Each button opens one in the program that your computer uses for its type of file.")
    # $00E6F5FF (blue E6, green F5, red FF), clMaroon, black on a light form.
    expect("background", "rgb(255, 245, 230)")
    expect("colour", "rgb(128, 0, 0)")
    expect("linkColour", "rgb(0, 0, 0)")
    # Each manuscript as the launcher's button: maroon on the light button face, outlined in
    # the black that reads on the cream window.
    expect("itemColours", [["rgb(128, 0, 0)", "rgb(0, 0, 0)", "rgb(240, 240, 240)"]] * 3)
    if not seen["face"].startswith('"Bookman Old Style"'):
        fail(f"the stored face comes first: {seen['face']}")
    expect("weight", "700")
    expect("scripts", 0)
    expect("fetched", [])

    # Tab walks the manuscripts and then the link line, each with a visible focus ring.
    walk = []
    for _ in range(4):
        chromium.key("Tab", "Tab", 9)
        walk.append(chromium.eval("(() => { const e = document.activeElement;"
                                  " return [e.textContent, getComputedStyle(e).outlineStyle]; })()"))
    wanted = [["The Keeper's Daughter", "solid"], ["Fog Bell", "solid"], ["Last Light", "solid"],
              ["Write to the author", "solid"]]
    if walk != wanted:
        fail(f"the keyboard's path: wanted {wanted}, saw {walk}")
    chromium.eval("document.activeElement.blur()")
    shot = chromium.call("Page.captureScreenshot", {"format": "png"})["data"]
    with open(os.path.join(out, "reader-page.png"), "wb") as f:
        f.write(base64.b64decode(shot))


def check_hostile(chromium, page):
    chromium.open("file://" + urllib.parse.quote(page))
    seen = chromium.eval(READ)
    if seen["title"] != HOSTILE or seen["heading"] != HOSTILE:
        fail(f"a caption of markup shows as its text: title {seen['title']!r}, heading {seen['heading']!r}")
    if seen["scripts"] != 0 or chromium.eval("document.images.length") != 0:
        fail("markup from the settings became elements")
    if seen["link"] != ['"><img src=x onerror=alert(1)>', "mailto:javascript:alert(1)"]:
        fail(f"the link line: {seen['link']}")
    sixth = seen["items"][5] if len(seen["items"]) == 6 else None
    if not sixth or not sixth[1].startswith("file://") or "javascript:alert(1)" not in urllib.parse.unquote(sixth[1]):
        fail(f"a javascript: manuscript is a file name beside the page: {seen['items']}")
    if seen["info"] != "</p><script>x</script>":
        fail(f"the Info text: {seen['info']!r}")


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in ("browser", "validate"):
        print(__doc__)
        return 2
    mode, tool, demo, last = sys.argv[1:]
    (browser if mode == "browser" else validate)(tool, demo, last)
    return 0


if __name__ == "__main__":
    sys.exit(main())
