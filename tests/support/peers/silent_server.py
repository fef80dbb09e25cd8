#!/usr/bin/env python3
"""A peer that takes connections and never says a word: for clients that must give up in time.

silent_server.py SECONDS    prints its port on the first line and ends by itself after SECONDS.
"""
import os
import socket
import sys
import threading

listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(8)
print(listener.getsockname()[1], flush=True)
threading.Timer(float(sys.argv[1]), lambda: os._exit(0)).start()
held = []
while True:
    connection, _ = listener.accept()
    held.append(connection)
