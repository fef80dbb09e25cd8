#!/usr/bin/env python3
"""A web service for one test over TLS: 127.0.0.1, a port of its own choosing, printed on the first line.

https_server.py FOLDER CERT KEY SECONDS
Every request is written to FOLDER as N.txt (method, path, headers, a blank line, body). A path that ends in
/fail is answered 500; one that ends in /endless gets an answer that does not end until the client hangs up
(a client that never does gets ENDLESS_CEILING bytes, so that it fails on its own rather than on the
machine's memory); any other gets 200 and {"received": N}. It ends by itself after SECONDS.
"""
import http.server
import os
import ssl
import sys
import threading

ENDLESS_CEILING = 64 * 1024 * 1024
folder, cert, key, seconds = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])


class Handler(http.server.BaseHTTPRequestHandler):
    count = 0

    def answer(self):
        Handler.count += 1
        length = int(self.headers.get("Content-Length", 0))
        body = self.rfile.read(length)
        with open(os.path.join(folder, f"{Handler.count}.txt"), "wb") as out:
            out.write(f"{self.command} {self.path}\n{self.headers}\n".encode() + body)
        if self.path.endswith("/endless"):
            return self.answer_without_end()
        status = 500 if self.path.endswith("/fail") else 200
        reply = f'{{"received": {Handler.count}}}'.encode()
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def answer_without_end(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.end_headers()
        chunk = b'{"dealer": "ASHMEDOW"},' * 4096
        sent = 0
        try:
            while sent < ENDLESS_CEILING:
                self.wfile.write(chunk)
                sent += len(chunk)
        except OSError:
            pass

    do_GET = do_POST = do_PUT = answer

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
threading.Timer(seconds, lambda: os._exit(0)).start()
server.serve_forever()
