#!/usr/bin/env python3
"""An impostor of a PostgreSQL server for one test: 127.0.0.1, a port of its own choosing, printed on the first
line. It asks every client for its password in clear text, writes what it gets to FOLDER/passwords.txt, one a
line, and then refuses the login.

fake_postgres_server.py FOLDER SECONDS [--tls CERT KEY]
Without --tls it answers a client's request for TLS with "no" and goes on in plain text; with it, it speaks TLS
with that certificate. It ends by itself after SECONDS.
"""
import os
import socket
import ssl
import struct
import sys
import threading

folder, seconds = sys.argv[1], float(sys.argv[2])
TLS_REQUEST = 80877103
GSS_REQUEST = 80877104
context = None
if "--tls" in sys.argv:
    at = sys.argv.index("--tls")
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[at + 1], sys.argv[at + 2])


def read_exactly(connection, count):
    data = b""
    while len(data) < count:
        chunk = connection.recv(count - len(data))
        if not chunk:
            raise ConnectionError("the client hung up")
        data += chunk
    return data


def read_start(connection):
    """The first message without a type byte: a request for TLS or the start of a login."""
    length = struct.unpack("!I", read_exactly(connection, 4))[0]
    body = read_exactly(connection, length - 4)
    return struct.unpack("!I", body[:4])[0]


def error(text):
    fields = b"SFATAL\0" + b"C28P01\0" + b"M" + text.encode() + b"\0\0"
    return b"E" + struct.pack("!I", len(fields) + 4) + fields


def serve(connection):
    code = read_start(connection)
    while code in (TLS_REQUEST, GSS_REQUEST):
        if code == TLS_REQUEST and context:
            connection.sendall(b"S")
            connection = context.wrap_socket(connection, server_side=True)
        else:
            connection.sendall(b"N")
        code = read_start(connection)
    # Clear-text password, please.
    connection.sendall(b"R" + struct.pack("!II", 8, 3))
    kind = read_exactly(connection, 1)
    length = struct.unpack("!I", read_exactly(connection, 4))[0]
    body = read_exactly(connection, length - 4)
    if kind == b"p":
        with open(os.path.join(folder, "passwords.txt"), "ab") as out:
            out.write(body.rstrip(b"\0") + b"\n")
    connection.sendall(error("password authentication failed"))


def talk(connection):
    try:
        serve(connection)
    except (OSError, ConnectionError, struct.error):
        pass
    finally:
        connection.close()


listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(8)
print(listener.getsockname()[1], flush=True)
threading.Timer(seconds, lambda: os._exit(0)).start()
while True:
    accepted, _ = listener.accept()
    threading.Thread(target=talk, args=(accepted,), daemon=True).start()
