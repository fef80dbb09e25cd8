#!/usr/bin/env python3
"""The dealer portal for one test, over TLS: 127.0.0.1, a port of its own choosing, printed on the first line.

portal_server.py FOLDER CERT KEY SECONDS CHECK [WRITES]
Every request is written to FOLDER as N.txt (the method and the query, the headers, and a last line
"members:" with the names of the body's members in their order, or "members: none" for a body that is no JSON
object) and N.body (the body as sent). The existence check
(a GET) gets CHECK: a status such as 404, 200, 401 or 500, "hangup" (the connection is closed unanswered) or
"stall" (no answer until the server ends). Any other request is answered WRITES, 200 when it is not given. It
ends by itself after SECONDS.
"""
import http.server
import json
import os
import ssl
import sys
import threading
import time

folder, cert, key, seconds, check = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4]), sys.argv[5]
writes = int(sys.argv[6]) if len(sys.argv) > 6 else 200
lock = threading.Lock()


def members(body):
    """The members of a JSON object in their order, or None when the body is no valid JSON object."""
    try:
        document = json.loads(body, object_pairs_hook=lambda pairs: pairs)
    except ValueError:
        return None
    return [name for name, _ in document] if isinstance(document, list) else None


class Handler(http.server.BaseHTTPRequestHandler):
    count = 0

    def record(self):
        length = int(self.headers.get("Content-Length", 0))
        body = self.rfile.read(length) if length else b""
        query = self.path.partition("?")[2]
        with lock:
            Handler.count += 1
            number = Handler.count
        names = members(body)
        lines = [f"{self.command} {query}"] + [f"{name}: {value}" for name, value in self.headers.items()]
        lines.append("members: " + ("none" if names is None else ",".join(names)))
        with open(os.path.join(folder, f"{number}.body"), "wb") as out:
            out.write(body)
        with open(os.path.join(folder, f"{number}.txt"), "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")

    def reply(self, status):
        answer = b"{}"
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)

    def do_GET(self):
        self.record()
        if check == "hangup":
            self.close_connection = True
            return
        if check == "stall":
            time.sleep(seconds)
            return
        self.reply(int(check))

    def do_POST(self):
        self.record()
        self.reply(writes)

    do_PUT = do_POST

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
threading.Timer(seconds, lambda: os._exit(0)).start()
server.serve_forever()
