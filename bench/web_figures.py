#!/usr/bin/env python3
"""Figures of the browser build (scripts/web.sh builds it first):

  bench/web_figures.py [WEB_DIR] [RUNS]

- transfer size: the page's files compressed as a static host serves them (gzip -9);
- start: milliseconds from navigation to the first painted start screen (the page's own
  performance clock), over RUNS fresh loads with the browser cache off; median and worst. The
  first visit's note about the missing configuration file is answered at once by the script
  and counts in the time.
"""

import gzip
import os
import statistics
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


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    web_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build-web")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    transfer_size(web_dir)
    start_times(web_dir, runs)


if __name__ == "__main__":
    main()
