#!/usr/bin/env python3
"""An FTP server for one test: 127.0.0.1, a port of its own choosing, printed on the first line.

ftp_server.py ROOT USER PASSWORD SECONDS [--tls CERT KEY] [--read-only] [--write-only] [--drop-after N]
              [--disk-full N] [--endless-listing] [--endless-file NAME] [--refuse-first-fetch]
              [--commands FILE] [--trickle BYTES]
It ends by itself after SECONDS. A read-only user may list and fetch, but not store or delete; a write-only
user may store, but not fetch.
--tls requires AUTH TLS before the login and protected data connections.
--drop-after keeps the first N bytes of a stored file and then hangs up both connections unanswered;
--disk-full keeps the first N bytes and then fails the write as a full disk does (426).
--commands writes every command line that the server is sent to FILE, passwords included.
--refuse-first-fetch answers the first fetch of each file with 451, and serves it from then on.
--endless-listing lists names without end until the client hangs up (a client that never does gets
ENDLESS_CEILING bytes, so that it fails on its own rather than on the machine's memory).
--trickle sends every file at BYTES a second, a few at a time.
--endless-file serves the file NAME in any folder without end and without telling its size
(ENDLESS_FILE_CEILING bytes at most, past which a client that never hangs up gets a whole file).
"""
import errno
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

ENDLESS_CEILING = 64 * 1024 * 1024
ENDLESS_FILE_CEILING = 1024 * 1024 * 1024
root, user, password, seconds = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])


def option(name):
    if name not in sys.argv:
        return None
    return int(sys.argv[sys.argv.index(name) + 1])


drop_after = option("--drop-after")
disk_full = option("--disk-full")


class FullDisk:
    """A stored file that takes `disk_full` bytes and then has no room for more."""

    def __init__(self, file):
        self.file = file
        self.name = file.name
        self.kept = 0

    def write(self, data):
        room = max(disk_full - self.kept, 0)
        self.file.write(data[:room])
        self.kept += min(room, len(data))
        if len(data) > room:
            raise OSError(errno.ENOSPC, os.strerror(errno.ENOSPC))

    def __getattr__(self, name):
        return getattr(self.file, name)


class FullFS(AbstractedFS):
    def open(self, filename, mode):
        opened = super().open(filename, mode)
        return FullDisk(opened) if "w" in mode or "a" in mode else opened


class DroppingDTP(DTPHandler):
    """Keeps the first `drop_after` bytes of an upload, then cuts both connections without a word."""

    def handle_read(self):
        try:
            chunk = self.recv(self.ac_in_buffer_size)
        except OSError:
            return self.handle_error()
        if not chunk:
            self.transfer_finished = True
            return
        room = max(drop_after - self.tot_bytes_received, 0)
        self.tot_bytes_received += len(chunk)
        self.file_obj.write(chunk[:room])
        if len(chunk) > room:
            self._resp = ()
            self.cmd_channel.close()

    handle_read_event = handle_read


class PatientTlsDTP(TLS_DTPHandler):
    """Waits out a client that opens the data connection before it names the transfer and starts TLS on it only
    then, as libcurl does: the library's own data handler takes the idle connection for one that was closed."""

    def readable(self):
        if not self._initialized and not self.receive:
            return self._ssl_accepting or self._ssl_want_read
        return super().readable()


class EndlessNames:
    """A folder's list of names that goes on and on."""

    def __init__(self):
        self.sent = 0
        self.names = 0

    def more(self):
        if self.sent >= ENDLESS_CEILING:
            return b""
        chunk = b"".join(b"order-%08d.txt\r\n" % (self.names + n) for n in range(4096))
        self.names += 4096
        self.sent += len(chunk)
        return chunk


class EndlessBytes:
    """A file's bytes that go on and on."""

    def __init__(self):
        self.sent = 0

    def more(self):
        if self.sent >= ENDLESS_FILE_CEILING:
            return b""
        chunk = b"L|1|3121|36|48\r\n" * 4096
        self.sent += len(chunk)
        return chunk


def list_without_end(self, path):
    self.push_dtp_data(EndlessNames(), isproducer=True, cmd="NLST")
    return path


authorizer = DummyAuthorizer()
permissions = "elr" if "--read-only" in sys.argv else "elw" if "--write-only" in sys.argv else "elradfmwMT"
authorizer.add_user(user, password, root, perm=permissions)
handler = FTPHandler
if "--tls" in sys.argv:
    at = sys.argv.index("--tls")
    handler = TLS_FTPHandler
    handler.certfile = sys.argv[at + 1]
    handler.keyfile = sys.argv[at + 2]
    handler.tls_control_required = True
    handler.tls_data_required = True
    handler.dtp_handler = PatientTlsDTP
if "--endless-listing" in sys.argv:
    handler = type("EndlessListing", (handler,), {"ftp_NLST": list_without_end, "ftp_LIST": list_without_end})
if "--endless-file" in sys.argv:
    endless_name = sys.argv[sys.argv.index("--endless-file") + 1]

    def fetch_without_end(self, file, parent=handler.ftp_RETR):
        if os.path.basename(file) != endless_name:
            return parent(self, file)
        self.push_dtp_data(EndlessBytes(), isproducer=True, cmd="RETR")
        return file

    # Its size is not told, as a server that streams what it makes cannot tell it.
    def size_untold(self, path, parent=handler.ftp_SIZE):
        if os.path.basename(path) != endless_name:
            return parent(self, path)
        self.respond("502 Command not implemented.")
        return None

    handler = type("EndlessFile", (handler,), {"ftp_RETR": fetch_without_end, "ftp_SIZE": size_untold})
if "--refuse-first-fetch" in sys.argv:
    refused = set()

    def refuse_once(self, file, parent=handler.ftp_RETR):
        if file in refused:
            return parent(self, file)
        refused.add(file)
        self.respond("451 Requested action aborted: local error in processing.")
        return None

    handler = type("RefusingOnce", (handler,), {"ftp_RETR": refuse_once})
if "--commands" in sys.argv:
    heard = sys.argv[sys.argv.index("--commands") + 1]

    def record(self, line, cmd, arg, parent=handler.pre_process_command):
        with open(heard, "a") as out:
            out.write(line + "\n")
        return parent(self, line, cmd, arg)

    handler = type("Recording", (handler,), {"pre_process_command": record})
if drop_after is not None:
    handler.dtp_handler = DroppingDTP
if disk_full is not None:
    handler.abstracted_fs = FullFS
trickle = option("--trickle")
if trickle is not None:
    # Its buffers shrink to the limit, so that the bytes come a few at a time rather than in one burst.
    handler.dtp_handler = type("Trickling", (ThrottledDTPHandler,), {"write_limit": trickle})
handler.authorizer = authorizer
# A refused login is answered at once, not after the usual pause against guessing.
handler.auth_failed_timeout = 0.1
handler.passive_ports = None
server = FTPServer(("127.0.0.1", 0), handler)
print(server.address[1], flush=True)
threading.Timer(seconds, lambda: os._exit(0)).start()
server.serve_forever(handle_exit=False)
