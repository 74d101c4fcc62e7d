#!/usr/bin/env python3
"""The page in a real browser: headless Chromium driven through its DevTools protocol over
--remote-debugging-pipe, the page served from 127.0.0.1.

browser_test.py WEB_DIR NATIVE_BUILD_DIR [SCREENSHOT_DIR]

Compares the page with the desktop build's pictures: the start screen (drawn by
tests/platform/web/start_screen_png of NATIVE_BUILD_DIR), an F-2D graph and a bar graph from a
data file handed to the page's file picker (vortelin-render), pixel for pixel; checks the menu
and a dialog, a syntax error's message box, a save offered as a download, a dropped file
listed by the open dialog, the browser's clipboard and print, and that the configuration
survives a reload. With SCREENSHOT_DIR, pictures of the page are saved there.
"""

import base64
import functools
import http.server
import json
import os
import select
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib


class Browser:
    """Headless Chromium speaking the DevTools protocol on file descriptors 3 and 4."""

    def __init__(self, profile_dir, width=1024, height=768):
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()

        def child_fds():
            # Via fresh numbers, in case a pipe end already sits on 3 or 4.
            read_end, write_end = os.dup(to_browser_r), os.dup(from_browser_w)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--remote-debugging-pipe",
             "--disable-gpu", "--no-first-run", "--no-default-browser-check",
             "--user-data-dir=" + profile_dir, f"--window-size={width},{height}",
             "about:blank"],
            pass_fds=(3, 4), preexec_fn=child_fds, start_new_session=True,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        self.session = None
        self.console = []

    def close(self):
        try:
            self.call("Browser.close", session=False)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        # Chromium's helpers (renderer, GPU, zygote) are in the group started for it: none
        # outlives the test.
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        os.close(self._to_browser)
        os.close(self._from_browser)

    def _read_message(self, timeout):
        deadline = time.monotonic() + timeout
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self._from_browser], [], [], left)[0]:
                raise TimeoutError("the browser did not answer")
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("the browser ended")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=True, timeout=30):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._read_message(timeout)
            if answer.get("method") == "Runtime.consoleAPICalled":
                args = answer["params"].get("args", [])
                self.console.append(" ".join(str(a.get("value", "")) for a in args))
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer.get("result", {})

    def open_page(self, downloads=None):
        targets = self.call("Target.getTargets", session=False)["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget",
                                 {"targetId": page["targetId"], "flatten": True},
                                 session=False)["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")
        # Downloads land in the test's folder; the page counts as focused (the clipboard
        # needs that), as a page the user works in is.
        if downloads:
            self.call("Browser.setDownloadBehavior",
                  {"behavior": "allow", "downloadPath": downloads}, session=False)
        self.call("Emulation.setFocusEmulationEnabled", {"enabled": True})

    def set_input_files(self, element_expression, paths):
        """Hands files to an <input type=file>, as the browser's file picker does."""
        found = self.call("Runtime.evaluate", {"expression": element_expression})["result"]
        if "objectId" not in found:
            raise RuntimeError(f"no file input: {element_expression}")
        self.call("DOM.setFileInputFiles", {"files": paths, "objectId": found["objectId"]})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate",
                           {"expression": expression, "returnByValue": True,
                            "awaitPromise": True})
        if "exceptionDetails" in result:
            raise RuntimeError(f"page script failed: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.05)
        raise TimeoutError(f"the page never showed: {expression}")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))


def serve(directory):
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def read_png(path):
    """RGB rows of an 8-bit, non-interlaced PNG (grey, RGB, palette or RGBA)."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file"
    pos, idat, palette = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    assert interlace == 0 and (depth == 8 or (color == 3 and depth in (1, 2, 4))), \
        "only 8-bit or indexed non-interlaced pictures"
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[color]
    raw = zlib.decompress(idat)
    stride = (width * channels * depth + 7) // 8
    channels = max(1, channels * depth // 8)  # bytes per pixel for the filters
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, current = line[0], bytearray(line[1:])
        for i in range(stride):
            left = current[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                current[i] = (current[i] + left) & 255
            elif kind == 2:
                current[i] = (current[i] + up) & 255
            elif kind == 3:
                current[i] = (current[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else upper_left)
                current[i] = (current[i] + pred) & 255
        previous = current
        if depth < 8:  # indexed pixels packed into bytes, high bits first
            per_byte = 8 // depth
            current = bytearray((current[x // per_byte] >> (8 - depth * (x % per_byte + 1)))
                                & ((1 << depth) - 1) for x in range(width))
        rows.append(bytes(current))
    rgb = bytearray()
    for row in rows:
        for x in range(width):
            px = row[x * channels:(x + 1) * channels]
            if color == 3:
                rgb += palette[px[0] * 3:px[0] * 3 + 3]
            elif color in (0, 4):
                rgb += bytes([px[0]] * 3)
            else:
                rgb += px[:3]
    return width, height, bytes(rgb)


def canvas_rgb(browser, handle_expression):
    """Width, height and RGB bytes of a canvas of the page."""
    value = browser.evaluate(f"""(() => {{
        const c = {handle_expression};
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        const rgb = new Uint8Array(c.width * c.height * 3);
        for (let i = 0, j = 0; i < d.length; i += 4) {{
          rgb[j++] = d[i]; rgb[j++] = d[i + 1]; rgb[j++] = d[i + 2];
        }}
        let s = '';
        for (let i = 0; i < rgb.length; i += 0x8000)
          s += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
        return [c.width, c.height, btoa(s)];
    }})()""")
    return value[0], value[1], base64.b64decode(value[2])


def differing_pixels(a, b):
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])


MAIN_CANVAS = ("document.querySelector('.window:not(.dialog) > .client > canvas')")
PAINTED = (f"(() => {{ const c = {MAIN_CANVAS}; if (!c || !c.width) return false;"
           " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
           " for (let i = 3; i < d.length; i += 4) if (d[i]) return true; return false; })()")


def start(browser, url):
    """Loads the page and answers the start's notes (a missing configuration file) with Enter,
    as the desktop reference answers them with their first button."""
    browser.call("Page.navigate", {"url": url})
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        if browser.evaluate("!!document.querySelector('.messagebox')"):
            press(browser, "Enter", 13, "\r")
            browser.wait_for("!document.querySelector('.messagebox')", timeout=10)
        elif browser.evaluate(PAINTED):
            return
        time.sleep(0.05)
    raise TimeoutError("the start screen never showed")


def test_start_screen(browser, url, reference_tool, work, shots):
    start(browser, url)
    if shots:
        browser.screenshot(os.path.join(shots, "start-screen.png"))
    width, height = browser.evaluate("[VortelinPage.screenWidth(), VortelinPage.screenHeight()]")
    reference = os.path.join(work, "start-screen-reference.png")
    subprocess.run([reference_tool, str(width), str(height), reference], check=True, cwd=work,
                   env={**os.environ, "XDG_CONFIG_HOME": work})
    ref_w, ref_h, ref_rgb = read_png(reference)
    got_w, got_h, got_rgb = canvas_rgb(browser, MAIN_CANVAS)
    if (ref_w, ref_h) != (got_w, got_h):
        return f"canvas is {got_w}x{got_h}, the desktop's start screen {ref_w}x{ref_h}"
    different = differing_pixels(ref_rgb, got_rgb)
    if different:
        return f"{different} of {got_w * got_h} pixels differ from the desktop's start screen"
    print(f"start screen: {got_w}x{got_h}, 0 pixels different")
    return None


def click(browser, element_expression):
    """A real mouse click at the centre of a page element."""
    x, y = browser.evaluate(f"""(() => {{
        const r = ({element_expression}).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
    }})()""")
    for kind in ("mousePressed", "mouseReleased"):
        browser.call("Input.dispatchMouseEvent",
                     {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})


def menu_item(text):
    """The bar item or popup item whose label (without its mnemonic mark) is `text`."""
    return (f"[...document.querySelectorAll('.baritem, .menuitem')]"
            f".find((e) => e.textContent.replace(/\\u2713/g, '').trim().startsWith({json.dumps(text)}))")


def test_menu_and_dialog(browser, url, reference_tool, work, shots):
    """F-2D > Setup > Enter Expression(s) through the page's own menu opens the dialog."""
    browser.wait_for(PAINTED)
    click(browser, menu_item("F-2D"))
    browser.wait_for(f"!!({menu_item('Setup')})")
    click(browser, menu_item("Setup"))
    browser.wait_for(f"!!({menu_item('Enter Expression(s)')})")
    if shots:
        browser.screenshot(os.path.join(shots, "menu.png"))
    click(browser, menu_item("Enter Expression(s)"))
    browser.wait_for("!!document.querySelector('.window.dialog')", timeout=20)
    if shots:
        browser.screenshot(os.path.join(shots, "dialog.png"))
    fields = browser.evaluate("document.querySelectorAll('.window.dialog .edit').length")
    if not fields:
        return "the expression dialog shows no edit field"
    for kind in ("keyDown", "keyUp"):
        browser.call("Input.dispatchKeyEvent", {"type": kind, "key": "Escape", "code": "Escape",
                                                "windowsVirtualKeyCode": 27})
    browser.wait_for("!document.querySelector('.window.dialog')", timeout=20)
    print(f"menu and dialog: F-2D > Setup > Enter Expression(s) opened a dialog with {fields} "
          "edit fields; Escape closed it")
    return None


def press(browser, key, code, text=None):
    """A real key press and release."""
    down = {"type": "keyDown", "key": key, "windowsVirtualKeyCode": code,
            "nativeVirtualKeyCode": code}
    if text:
        down["text"] = text
    browser.call("Input.dispatchKeyEvent", down)
    browser.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": key,
                                            "windowsVirtualKeyCode": code,
                                            "nativeVirtualKeyCode": code})


def type_text(browser, text):
    for c in text:
        press(browser, c, ord(c.upper()) if c.isalnum() else 0, c)


def canvas_settled(browser, expression, quiet=0.6, timeout=60):
    """Waits until the canvas has not changed for `quiet` seconds; returns its pixels."""
    deadline = time.monotonic() + timeout
    last, since = None, time.monotonic()
    while time.monotonic() < deadline:
        now = canvas_rgb(browser, expression)
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return now
        time.sleep(0.1)
    raise TimeoutError("the canvas kept changing")


def choose_menu(browser, *path):
    for text in path:
        browser.wait_for(f"!!({menu_item(text)})")
        click(browser, menu_item(text))


def enter_expression(browser, url, expression):
    """F-2D > Setup > Enter Expression(s) through the page's menu; the text typed into the
    dialog's field replaces what was there; Enter answers the dialog."""
    start(browser, url)
    choose_menu(browser, "F-2D", "Setup", "Enter Expression(s)")
    browser.wait_for("!!document.querySelector('.window.dialog .edit')", timeout=20)
    click(browser, "document.querySelector('.window.dialog .edit')")
    press(browser, "End", 35)
    for _ in range(40):
        press(browser, "Backspace", 8, "\b")
    type_text(browser, expression)


def test_syntax_error(browser, url, reference_tool, work, shots):
    """A wrong expression shows the program's message box, with vortelin-render's text."""
    expression = "sin("
    enter_expression(browser, url, expression)
    press(browser, "Enter", 13, "\r")
    browser.wait_for("!document.querySelector('.window.dialog')", timeout=20)
    choose_menu(browser, "F-2D", "Draw")
    browser.wait_for("!!document.querySelector('.messagebox')", timeout=30)
    if shots:
        browser.screenshot(os.path.join(shots, "syntax-error.png"))
    shown = browser.evaluate("document.querySelector('.messagebox .text').textContent")
    result = subprocess.run([render_tool(reference_tool), "--graph", "f2d", "--expr", expression, "-o",
                             os.path.join(work, "error.png")], cwd=work, capture_output=True,
                            text=True, env={**os.environ, "XDG_CONFIG_HOME": work})
    expected = result.stderr.strip().removeprefix("vortelin-render: ")
    press(browser, "Enter", 13, "\r")
    browser.wait_for("!document.querySelector('.messagebox')", timeout=10)
    if result.returncode != 1 or not expected:
        return f"vortelin-render did not refuse {expression!r}"
    if shown != expected:
        return f"the message box says {shown!r}, vortelin-render {expected!r}"
    print(f"syntax error: the message box says {shown!r}, as vortelin-render does")
    return None


def test_f2d_expression(browser, url, reference_tool, work, shots):
    """An expression typed into the real dialog and drawn equals vortelin-render's picture."""
    expression = "sin(x)*x"
    enter_expression(browser, url, expression)
    if shots:
        browser.screenshot(os.path.join(shots, "expression-dialog.png"))
    press(browser, "Enter", 13, "\r")
    browser.wait_for("!document.querySelector('.window.dialog')", timeout=20)
    choose_menu(browser, "F-2D", "Draw")
    problem = compare_with_render(browser, reference_tool, work, f"F-2D {expression}",
                                  ["--graph", "f2d", "--expr", expression])
    if shots:
        browser.screenshot(os.path.join(shots, "f2d.png"))
    return problem


REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


def render_tool(reference_tool):
    return os.path.join(os.path.dirname(reference_tool), "..", "..", "..", "app", "vortelin-render")


def compare_with_render(browser, reference_tool, work, name, options):
    """The main canvas once settled against vortelin-render's picture at the same size."""
    got_w, got_h, got_rgb = canvas_settled(browser, MAIN_CANVAS)
    reference = os.path.join(work, name + "-reference.png")
    subprocess.run([render_tool(reference_tool), *options, "--size", f"{got_w}x{got_h}", "-o",
                    reference], check=True, cwd=work, env={**os.environ, "XDG_CONFIG_HOME": work})
    ref_w, ref_h, ref_rgb = read_png(reference)
    if (ref_w, ref_h) != (got_w, got_h):
        return f"canvas is {got_w}x{got_h}, vortelin-render's picture {ref_w}x{ref_h}"
    different = differing_pixels(ref_rgb, got_rgb)
    if different:
        return f"{different} of {got_w * got_h} pixels differ from vortelin-render's picture"
    print(f"{name}: {got_w}x{got_h}, 0 pixels different from vortelin-render")
    return None


def answer_message_boxes(browser, quiet=1.0):
    """Answers the program's notes with Enter until none comes for `quiet` seconds; returns
    their texts."""
    texts, since = [], time.monotonic()
    while time.monotonic() - since < quiet:
        if browser.evaluate("!!document.querySelector('.messagebox')"):
            texts.append(browser.evaluate("document.querySelector('.messagebox .text').textContent"))
            press(browser, "Enter", 13, "\r")
            browser.wait_for("!document.querySelector('.messagebox')", timeout=10)
            since = time.monotonic()
        time.sleep(0.05)
    return texts


def test_data_file_through_input(browser, url, reference_tool, work, shots):
    """Bar > Setup > Load data file: a file handed to the page's file picker (its name with a
    blank, which the page makes safe) is chosen in the program's own open dialog, loaded, and
    drawn as vortelin-render draws the same file."""
    start(browser, url)
    choose_menu(browser, "Bar", "Setup", "Load data file")
    browser.wait_for("!!document.querySelector('.window.dialog .picker')", timeout=20)
    if shots:
        browser.screenshot(os.path.join(shots, "open-dialog.png"))
    picked = os.path.join(work, "rain fall.dat")
    with open(os.path.join(REPOSITORY, "examples", "BAR3.DAT"), "rb") as source:
        data = source.read()
    with open(picked, "wb") as f:
        f.write(data)
    browser.set_input_files("document.getElementById('file-input')", [picked])
    browser.wait_for("!document.querySelector('.window.dialog:not(.messagebox)')", timeout=20)
    notes = answer_message_boxes(browser, quiet=0.5)
    if not any("Loaded:" in note for note in notes):
        return f"loading the picked file said {notes}"
    choose_menu(browser, "Bar", "Draw")
    problem = compare_with_render(browser, reference_tool, work, f"picked {notes[-1]!r}",
                                  ["--data", picked])
    if shots:
        browser.screenshot(os.path.join(shots, "bar-from-file.png"))
    return problem


def test_dropped_file_is_listed(browser, url, reference_tool, work, shots):
    """A file dropped on the page comes into the program's folder: the page says so, and the
    program's own open dialog lists it."""
    browser.wait_for(PAINTED)
    dropped = os.path.join(work, "XYLINE.DAT")
    with open(os.path.join(REPOSITORY, "examples", "XYLINE.DAT"), "rb") as source, \
            open(dropped, "wb") as f:
        f.write(source.read())
    data = {"items": [], "files": [dropped], "dragOperationsMask": 1}
    for kind in ("dragEnter", "dragOver", "drop"):
        browser.call("Input.dispatchDragEvent", {"type": kind, "x": 500, "y": 300, "data": data})
    browser.wait_for("[...document.querySelectorAll('#tray .note')].some((n) =>"
                     " n.textContent.includes('XYLINE.DAT is now in'))", timeout=20)
    choose_menu(browser, "X/Y Line", "Setup", "Load data file")
    browser.wait_for("!!document.querySelector('.window.dialog .list')", timeout=20)
    listed = browser.evaluate("[...document.querySelectorAll('.window.dialog .list .item')]"
                              ".map((e) => e.textContent)")
    press(browser, "Escape", 27)
    browser.wait_for("!document.querySelector('.window.dialog')", timeout=20)
    if "XYLINE.DAT" not in listed:
        return f"the open dialog lists {listed}, not the dropped XYLINE.DAT"
    print(f"drop: XYLINE.DAT came in and the open dialog lists {listed}")
    return None


def pcx_size(data):
    """Width and height from a PCX header."""
    if len(data) < 128 or data[0] != 0x0A:
        return None
    xmin, ymin, xmax, ymax = struct.unpack("<4H", data[4:12])
    return xmax - xmin + 1, ymax - ymin + 1


def test_save_is_downloaded(browser, url, reference_tool, work, shots):
    """Options > Image Load/Save > Save PCX file with the proposed name: the browser downloads
    the file the program wrote, a PCX picture of the canvas's size."""
    browser.wait_for(PAINTED)
    width, height = browser.evaluate(f"[{MAIN_CANVAS}.width, {MAIN_CANVAS}.height]")
    choose_menu(browser, "Options", "Image Load/Save", "Save PCX file")
    browser.wait_for("!!document.querySelector('.window.dialog .edit')", timeout=20)
    name = browser.evaluate("document.querySelector('.window.dialog .edit').value")
    press(browser, "Enter", 13, "\r")
    browser.wait_for("!document.querySelector('.window.dialog:not(.messagebox)')", timeout=20)
    answer_message_boxes(browser)
    browser.wait_for(f"!!document.querySelector('#tray .download[data-name=\"{name}\"]')",
                     timeout=20)
    if shots:
        browser.screenshot(os.path.join(shots, "download.png"))
    path = os.path.join(work, "downloads", name)
    deadline = time.monotonic() + 20
    while not os.path.exists(path) and time.monotonic() < deadline:
        time.sleep(0.1)
    if not os.path.exists(path):
        return f"{name} was offered but not downloaded"
    with open(path, "rb") as f:
        size = pcx_size(f.read())
    if size != (width, height):
        return f"the downloaded {name} is {size}, the canvas {width}x{height}"
    print(f"save: {name} downloaded, a {size[0]}x{size[1]} PCX picture as the canvas shows")
    return None


BLOB_TO_RGB = """async (blob) => {
    const bitmap = await createImageBitmap(blob);
    const c = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = c.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const rgb = new Uint8Array(c.width * c.height * 3);
    for (let i = 0, j = 0; i < d.length; i += 4) {
      rgb[j++] = d[i]; rgb[j++] = d[i + 1]; rgb[j++] = d[i + 2];
    }
    let s = '';
    for (let i = 0; i < rgb.length; i += 0x8000)
      s += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    return [c.width, c.height, btoa(s)];
}"""


def test_clipboard(browser, url, reference_tool, work, shots):
    """Options > Image Load/Save > Copy image to clipboard puts the canvas's picture, pixel for
    pixel, on the browser's clipboard (the test grants the page the clipboard)."""
    origin = url.split("/index.html")[0]
    browser.call("Browser.grantPermissions",
                 {"origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]},
                 session=False)
    browser.wait_for(PAINTED)
    shown = canvas_rgb(browser, MAIN_CANVAS)
    before = browser.evaluate("VortelinPage.clipboardWrites.length")
    choose_menu(browser, "Options", "Image Load/Save", "Copy image to clipboard")
    browser.wait_for(f"VortelinPage.clipboardWrites.length > {before}", timeout=20)
    outcome = browser.evaluate("VortelinPage.clipboardWrites.at(-1)")
    if outcome != "written":
        return f"the clipboard was not written: {outcome}"
    value = browser.evaluate(f"""(async () => {{
        const items = await navigator.clipboard.read();
        const item = items.find((i) => i.types.includes('image/png'));
        if (!item) return null;
        return ({BLOB_TO_RGB})(await item.getType('image/png'));
    }})()""")
    if not value:
        return "the clipboard holds no PNG picture"
    got = (value[0], value[1], base64.b64decode(value[2]))
    if got[:2] != shown[:2]:
        return f"the clipboard's picture is {got[0]}x{got[1]}, the canvas {shown[0]}x{shown[1]}"
    different = differing_pixels(got[2], shown[2])
    if different:
        return f"{different} pixels of the clipboard's picture differ from the canvas"
    print(f"clipboard: a {got[0]}x{got[1]} PNG, 0 pixels different from the canvas")
    return None


def test_print(browser, url, reference_tool, work, shots):
    """Bar > Print: the printed page comes into the page's print-only part and the browser's
    print opens (recorded here instead of showing its dialog)."""
    browser.evaluate("window.printCalls = 0; window.print = () => { window.printCalls += 1; }; 0")
    choose_menu(browser, "Bar", "Print")
    deadline = time.monotonic() + 60
    notes = []
    while time.monotonic() < deadline and not browser.evaluate("window.printCalls > 0"):
        notes += answer_message_boxes(browser, quiet=0.2)
    if not browser.evaluate("window.printCalls > 0"):
        return f"the browser's print never opened (the program said {notes})"
    page = browser.evaluate("""(() => {
        const imgs = [...document.querySelectorAll('#print-pages img')];
        if (!imgs.length) return null;
        const img = imgs[0];
        const c = new OffscreenCanvas(img.naturalWidth, img.naturalHeight);
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        const d = g.getImageData(0, 0, c.width, c.height).data;
        let inked = 0;
        for (let i = 0; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] < 600) ++inked;
        return [imgs.length, img.naturalWidth, img.naturalHeight, inked];
    })()""")
    if not page:
        return "the print opened without a page"
    count, width, height, inked = page
    if (width, height) not in ((1240, 1754), (1275, 1650)) or inked < 1000:
        return f"the printed page is {width}x{height} with {inked} inked pixels"
    print(f"print: {count} page(s) of {width}x{height} pixels ({inked} inked) in the browser's print")
    return None


def test_configuration_survives_reload(browser, url, reference_tool, work, shots):
    """Options > Misc. > Save Configuration, then a reload: the start finds the file (no note)."""
    start(browser, url)
    choose_menu(browser, "Options", "Misc.", "Save Configuration")
    browser.wait_for("!!document.querySelector('.messagebox')", timeout=20)
    text = browser.evaluate("document.querySelector('.messagebox .text').textContent")
    press(browser, "Enter", 13, "\r")
    if not text.startswith("Program Settings Saved"):
        return f"saving the configuration said {text!r}"
    time.sleep(2.5)  # the page writes its storage back within a second
    browser.call("Page.navigate", {"url": url})
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        if browser.evaluate("!!document.querySelector('.messagebox')"):
            text = browser.evaluate("document.querySelector('.messagebox .text').textContent")
            press(browser, "Enter", 13, "\r")
            return f"after the reload the start said {text!r}"
        if browser.evaluate(PAINTED):
            print("configuration: saved, and found again after a reload")
            return None
        time.sleep(0.05)
    return "the start screen never showed after the reload"


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    web_dir = sys.argv[1]
    reference_tool = os.path.join(os.path.abspath(sys.argv[2]), "tests", "platform", "web",
                                  "start_screen_png")
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    server = serve(web_dir)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    failures = []
    with tempfile.TemporaryDirectory(prefix="vortelin-web-test-") as work:
        browser = Browser(os.path.join(work, "profile"))
        try:
            browser.open_page(os.path.join(work, "downloads"))
            for test in (test_start_screen, test_menu_and_dialog, test_f2d_expression,
                         test_syntax_error, test_data_file_through_input,
                         test_save_is_downloaded, test_dropped_file_is_listed,
                         test_clipboard, test_print,
                         test_configuration_survives_reload):
                try:
                    problem = test(browser, url, reference_tool, work, shots)
                except (RuntimeError, TimeoutError, subprocess.CalledProcessError) as error:
                    problem = str(error)
                if problem:
                    failures.append(f"{test.__name__}: {problem}")
        finally:
            browser.close()
            server.shutdown()
    for line in browser.console[-20:]:
        print("page:", line)
    for failure in failures:
        print("FAILED", failure)
    print("browser tests:", "failed" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
