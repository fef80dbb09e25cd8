#!/usr/bin/env python3
"""An FTP server for one test: 127.0.0.1, a port of its own choosing, printed on the first line.

ftp_server.py ROOT USER PASSWORD SECONDS [--tls CERT KEY] [--read-only]
It ends by itself after SECONDS. A read-only user may list and fetch, but not store or delete.
"""
import sys
import threading
import os

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

root, user, password, seconds = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
authorizer = DummyAuthorizer()
permissions = "elr" if "--read-only" in sys.argv else "elradfmwMT"
authorizer.add_user(user, password, root, perm=permissions)
handler = FTPHandler
if "--tls" in sys.argv:
    at = sys.argv.index("--tls")
    handler = TLS_FTPHandler
    handler.certfile = sys.argv[at + 1]
    handler.keyfile = sys.argv[at + 2]
    handler.tls_control_required = True
    handler.tls_data_required = True
handler.authorizer = authorizer
handler.passive_ports = None
server = FTPServer(("127.0.0.1", 0), handler)
print(server.address[1], flush=True)
threading.Timer(seconds, lambda: os._exit(0)).start()
server.serve_forever(handle_exit=False)
