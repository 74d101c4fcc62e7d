#!/usr/bin/env python3
"""Figures of the browser build (scripts/web.sh builds it first):

  bench/web_figures.py [WEB_DIR] [RUNS] [NATIVE_BUILD_DIR]

- transfer size: the page's files compressed as a static host serves them (gzip -9);
- start: milliseconds from navigation to the first painted start screen (the page's own
  performance clock), over RUNS fresh loads with the browser cache off; median and worst. The
  first visit's note about the missing configuration file is answered at once by the script
  and counts in the time;
- G-3D at high accuracy (sin(x)*cos(y), the whole window): milliseconds from choosing
  Draw to the last picture in the page, against vortelin-render of NATIVE_BUILD_DIR (the whole
  process: start, drawing, PNG), and the pixels that differ between the two pictures.
"""

import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "platform", "web"))
import browser_test  # noqa: E402  (the DevTools driver and the server)


def transfer_size(web_dir):
    total_raw = total_gz = 0
    for name in sorted(os.listdir(web_dir)):
        with open(os.path.join(web_dir, name), "rb") as f:
            data = f.read()
        packed = len(gzip.compress(data, 9))
        total_raw += len(data)
        total_gz += packed
        print(f"  {name:20} {len(data) / 1e6:8.2f} MB  gzip {packed / 1e6:6.2f} MB")
    print(f"transfer size: {total_raw / 1e6:.2f} MB, compressed {total_gz / 1e6:.2f} MB")


def start_times(web_dir, runs):
    server = browser_test.serve(web_dir)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    times = []
    with tempfile.TemporaryDirectory(prefix="vortelin-web-bench-") as work:
        browser = browser_test.Browser(os.path.join(work, "profile"))
        try:
            browser.open_page()
            browser.call("Network.enable")
            browser.call("Network.setCacheDisabled", {"cacheDisabled": True})
            for _ in range(runs):
                browser.call("Page.navigate", {"url": "about:blank"})
                time.sleep(0.2)
                # A first visit notes the missing configuration file before the start
                # screen; the script answers it at once, as the tests do.
                browser_test.start(browser, url)
                times.append(browser.evaluate("VortelinPage.firstPicture"))
        finally:
            browser.close()
            server.shutdown()
    print("navigation to first painted start screen: " +
          ", ".join(f"{t:.0f}" for t in times) +
          f" ms; median {statistics.median(times):.0f} ms, worst {max(times):.0f} ms")


G3D_FUNCTION = "sin(x)*cos(y)"
# No new picture for a second.
QUIET = "performance.now() - (VortelinPage.lastPicture || 0) > 1000"


def g3d_figures(web_dir, native_dir, runs):
    server = browser_test.serve(web_dir)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    page_times, native_times = [], []
    with tempfile.TemporaryDirectory(prefix="vortelin-web-bench-") as work:
        browser = browser_test.Browser(os.path.join(work, "profile"))
        try:
            browser.open_page()
            browser_test.start(browser, url)
            browser_test.choose_menu(browser, "G-3D", "Setup", "Enter 3-D function G(x,y)")
            field = "document.querySelector('.window.dialog .edit')"
            browser.wait_for(f"!!{field}", timeout=20)
            browser_test.click(browser, field)
            browser_test.press(browser, "End", 35)
            for _ in range(80):
                browser_test.press(browser, "Backspace", 8, "\b")
            browser_test.type_text(browser, G3D_FUNCTION)
            browser_test.press(browser, "Enter", 13, "\r")
            browser.wait_for("!document.querySelector('.window.dialog')", timeout=20)
            browser.wait_for(QUIET, timeout=120)  # a drawing the function started
            browser_test.choose_menu(browser, "G-3D", "Setup", "Format of graph/speed",
                                     "High accuracy/slow")
            for _ in range(runs):
                browser.wait_for("!document.querySelector('.popup')")
                browser.wait_for(QUIET, timeout=120)
                browser_test.choose_menu(browser, "G-3D")
                browser.wait_for(f"!!({browser_test.menu_item('Draw')})")
                started = browser.evaluate("performance.now()")
                browser_test.click(browser, browser_test.menu_item("Draw"))
                # Done when no new picture came for a second.
                browser.wait_for(f"VortelinPage.lastPicture > {started} && "
                                 "performance.now() - VortelinPage.lastPicture > 1000", timeout=120)
                page_times.append(browser.evaluate("VortelinPage.lastPicture") - started)
            width, height, shown = browser_test.canvas_rgb(browser, browser_test.MAIN_CANVAS)
        finally:
            browser.close()
            server.shutdown()
        render = os.path.join(os.path.abspath(native_dir), "app", "vortelin-render")
        reference = os.path.join(work, "g3d.png")
        for _ in range(runs):
            begun = time.monotonic()
            subprocess.run([render, "--graph", "g3d", "--expr", G3D_FUNCTION, "--accuracy", "high", "--size",
                            f"{width}x{height}", "-o", reference], check=True, cwd=work,
                           env={**os.environ, "XDG_CONFIG_HOME": work})
            native_times.append((time.monotonic() - begun) * 1000)
        _, _, expected = browser_test.read_png(reference)
    different = browser_test.differing_pixels(shown, expected)
    page, native = statistics.median(page_times), statistics.median(native_times)
    print(f"G-3D high accuracy {width}x{height}: page " +
          ", ".join(f"{t:.0f}" for t in page_times) + f" ms (median {page:.0f}); "
          "vortelin-render " + ", ".join(f"{t:.0f}" for t in native_times) +
          f" ms (median {native:.0f}); page / native {page / native:.2f}; "
          f"{different} of {width * height} pixels different")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    web_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build-web")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    native_dir = sys.argv[3] if len(sys.argv) > 3 else os.path.join(root, "build")
    transfer_size(web_dir)
    start_times(web_dir, runs)
    g3d_figures(web_dir, native_dir, runs)


if __name__ == "__main__":
    main()
