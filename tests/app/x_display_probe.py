#!/usr/bin/env python3
"""x_display_probe.py N: exits 0 when an X server answers on display N on both of its local
sockets, the abstract one (which libxcb tries first) and the socket file, each with the
connection setup of a client without authorisation; 1 otherwise."""

import socket
import struct
import sys

number = sys.argv[1]
for address in ("\0/tmp/.X11-unix/X" + number, "/tmp/.X11-unix/X" + number):
    try:
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
            s.settimeout(5)
            s.connect(address)
            # Little-endian, protocol 11.0, no authorisation name or data.
            s.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
            if s.recv(1) != b"\x01":  # 1: the server accepted the connection
                sys.exit(1)
    except OSError:
        sys.exit(1)
sys.exit(0)
