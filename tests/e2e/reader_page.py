#!/usr/bin/env python3
"""The reader's page as readers meet it.

  reader_page.py browser  <folionix-page> <demo folder> <out folder>
      Writes the demo's page in a folder whose path has spaces and non-ASCII letters, opens it in
      headless Chromium and checks what a reader sees: title, heading, the manuscripts in order,
      each link leading to a document in the folder, the link line, the Info text, the author's
      colours and face, the keyboard's path through the links, nothing fetched and no script.
      A hostile settings file's page shows its markup as text. Then, for a table of the author's
      colours, at desktop width (1280 px) and on a phone (360 px): every text reads on what it
      stands on (4.5:1), the focus ring as drawn stands out from the window, the text is 16 px
      or more and nothing is wider than the screen. Saves <out>/reader-page.png and
      <out>/page-<colours>-<width>.png.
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
import zlib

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

    def open(self, url, width=None):
        self.session = None
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.call("Page.enable")
        if width:
            # A phone lays a page out at 980 px unless the page asks for the device's width.
            self.call("Emulation.setDeviceMetricsOverride",
                      {"width": width, "height": 800, "deviceScaleFactor": 1, "mobile": width < 800})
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

    def pixel(self, x, y):
        """The colour Chromium drew at one pixel of the viewport, as (red, green, blue)."""
        shot = self.call("Page.captureScreenshot",
                         {"format": "png", "clip": {"x": x, "y": y, "width": 1, "height": 1, "scale": 1}})
        png = base64.b64decode(shot["data"])
        at, idat, header = 8, b"", None
        while at < len(png):
            size = int.from_bytes(png[at:at + 4], "big")
            kind, body = png[at + 4:at + 8], png[at + 8:at + 8 + size]
            if kind == b"IHDR":
                header = body
            elif kind == b"IDAT":
                idat += body
            at += 12 + size
        if not header or header[:8] != (1).to_bytes(4, "big") * 2 or header[8] != 8 or header[9] not in (2, 6):
            fail(f"a one-pixel screenshot at {x},{y} came back as an unexpected PNG: {header!r}")
        # One pixel in one row: every PNG filter leaves it as it is.
        row = zlib.decompress(idat)
        return tuple(row[1:4])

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


# The author's colours (and one size) the page must read in: window, text, extra settings.
COLOURS = [
    ("navy-maroon", "clNavy", "clMaroon", {}),
    ("white-white", "clWhite", "clWhite", {}),
    ("black-yellow", "clBlack", "clYellow", {}),
    ("buttonface-windowtext", "clBtnFace", "clWindowText", {}),
    ("highlight-highlighttext", "clHighlight", "clHighlightText", {}),
    ("largest-size", "$00E6F5FF", "clMaroon", {"FontSize": "144", "FontBold": "1"}),
]
WIDTHS = [1280, 360]

# Each text with its colour, the first background behind it that is painted, and its size.
TEXTS = """(() => {
  const css = e => getComputedStyle(e);
  const behind = e => {
    for (let n = e; n; n = n.parentElement) {
      const c = css(n).backgroundColor;
      if (c !== 'transparent' && !/^rgba\\(.*, 0\\)$/.test(c)) return c;
    }
    return 'rgb(255, 255, 255)';
  };
  const texts = [...document.querySelectorAll('h1, h2, .manuscript, .link a, .info')];
  return {
    texts: texts.map(e => [e.tagName + ' ' + e.textContent.slice(0, 20), css(e).color, behind(e),
                           parseFloat(css(e).fontSize)]),
    body: parseFloat(css(document.body).fontSize),
    window: css(document.documentElement).backgroundColor,
    width: window.innerWidth,
    scrollWidth: document.documentElement.scrollWidth,
  };
})()"""

# Where the focused link's ring lies (the 3 px outline, 2 px out from the link), a point of the
# window beyond it, and the outline's colour.
RING = """(() => {
  // In the page's coordinates, which a screenshot's clip takes: the focus may have scrolled.
  const e = document.activeElement, r = e.getBoundingClientRect();
  const y = Math.round(r.top + scrollY + r.height / 2), left = Math.round(r.left + scrollX);
  return {text: e.textContent, ring: [left - 4, y], beyond: [left - 9, y],
          outline: getComputedStyle(e).outlineColor, style: getComputedStyle(e).outlineStyle};
})()"""


def rgb(css):
    parts = css[css.index("(") + 1:css.index(")")].split(",")
    return tuple(int(float(p)) for p in parts[:3])


def contrast(first, second):
    """WCAG 2's contrast ratio of two sRGB colours."""
    def luminance(colour):
        channels = [c / 255 for c in colour]
        linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    a, b = luminance(first) + 0.05, luminance(second) + 0.05
    return max(a, b) / min(a, b)


def colour_page(tool, parent, name, form, font, extra):
    folder = os.path.join(parent, name)
    os.makedirs(folder)
    values = {"FormCaption": "Tales from the Lighthouse", "LabelCaption": "Write to the author",
              "EmailOrURL": "author@example.org", "Button1": "The Keeper's Daughter", "Manuscript1": "a.pdf",
              "Button2": "Fog Bell", "Manuscript2": "b.rtf", "Button3": "Last Light", "Manuscript3": "c.txt",
              "InfoButtonText": "Three short tales. Each button opens one in the program that your computer "
                                "uses for its type of file.",
              "FormColor": form, "FontColor": font, "FontName": "Bookman Old Style", "FontSize": "10"}
    values.update(extra)
    write_ini(os.path.join(folder, "folionix.INI"), values)
    return make_page(tool, folder)


def check_colours(chromium, tool, parent, out):
    for name, form, font, extra in COLOURS:
        page = colour_page(tool, parent, name, form, font, extra)
        for width in WIDTHS:
            where = f"{name} at {width} px"
            chromium.open("file://" + urllib.parse.quote(page), width)
            seen = chromium.eval(TEXTS)
            if seen["width"] != width:
                fail(f"{where}: the page is laid out {seen['width']} px wide on a screen of {width}")
            if seen["scrollWidth"] > width:
                fail(f"{where}: the page is {seen['scrollWidth']} px wide, wider than the screen")
            if len(seen["texts"]) != 7:
                fail(f"{where}: wanted title, three manuscripts, link line, Info heading and text: {seen['texts']}")
            for what, colour, behind, size in seen["texts"]:
                ratio = contrast(rgb(colour), rgb(behind))
                if ratio < 4.5:
                    fail(f"{where}: {what!r} in {colour} on {behind} is {ratio:.2f}:1, under 4.5:1")
                if size < 16:
                    fail(f"{where}: {what!r} is {size} px, under 16 px")
            if seen["body"] < 16:
                fail(f"{where}: the body text is {seen['body']} px, under 16 px")
            # The ring as Chromium drew it, around the first manuscript and the link line.
            window = rgb(seen["window"])
            for tabs, text in ((1, "The Keeper's Daughter"), (3, "Write to the author")):
                for _ in range(tabs):
                    chromium.key("Tab", "Tab", 9)
                ring = chromium.eval(RING)
                if ring["text"] != text or ring["style"] != "solid":
                    fail(f"{where}: wanted a solid ring around {text!r}, saw {ring}")
                drawn = chromium.pixel(*ring["ring"])
                beyond = chromium.pixel(*ring["beyond"])
                if drawn != rgb(ring["outline"]) or beyond != window:
                    fail(f"{where}: the ring around {text!r} drawn {drawn} (outline {ring['outline']}),"
                         f" the window beyond it {beyond} (window {seen['window']})")
                if contrast(drawn, beyond) < 4.5:
                    fail(f"{where}: the ring around {text!r}, {drawn} on {beyond}, is"
                         f" {contrast(drawn, beyond):.2f}:1")
            chromium.eval("document.activeElement.blur()")
            shot = chromium.call("Page.captureScreenshot", {"format": "png"})["data"]
            with open(os.path.join(out, f"page-{name}-{width}.png"), "wb") as f:
                f.write(base64.b64decode(shot))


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
                check_colours(chromium, tool, parent, out)
            except SystemExit:
                print(f"(Chromium's own messages: {log_path})")
                raise
            finally:
                chromium.close()
    print(f"the demo's page reads right in Chromium, and every text reads in {len(COLOURS)} colour pairs at"
          f" {' and '.join(map(str, WIDTHS))} px; screenshots in {out}")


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
