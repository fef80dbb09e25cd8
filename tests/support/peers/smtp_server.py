#!/usr/bin/env python3
"""A mail server for one test: 127.0.0.1, a port of its own choosing, printed on the first line.

smtp_server.py FOLDER SECONDS [--tls CERT KEY] [--implicit-tls] [--login USER PASSWORD] [--refuse ADDRESS]
              [--refuse-message N] [--drop-after-data]
Each message it accepts is written to FOLDER as N.eml, with its envelope in N.txt. With --tls it offers
STARTTLS and wants it before a login; with --implicit-tls as well, it speaks TLS from the first byte.
--refuse-message refuses the Nth message after its data (554), and --drop-after-data hangs up instead of
answering the data. It ends by itself after SECONDS.
"""
import asyncio
import os
import ssl
import sys
import threading

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

folder, seconds = sys.argv[1], float(sys.argv[2])
args = sys.argv[3:]


def option(name, count):
    if name not in args:
        return None
    at = args.index(name)
    return args[at + 1 : at + 1 + count]


tls = option("--tls", 2)
login = option("--login", 2)
refused = option("--refuse", 1)
refused_message = option("--refuse-message", 1)
implicit = "--implicit-tls" in args
drop = "--drop-after-data" in args


class Keeper:
    count = 0

    async def handle_RCPT(self, server, session, envelope, address, options):
        if refused and address == refused[0]:
            return "550 No such mailbox"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    tried = 0

    async def handle_DATA(self, server, session, envelope):
        Keeper.tried += 1
        if drop:
            server.transport.close()
            return "421 Closing"
        if refused_message and Keeper.tried == int(refused_message[0]):
            return "554 Message refused"
        Keeper.count += 1
        name = os.path.join(folder, str(Keeper.count))
        with open(name + ".txt", "w") as out:
            out.write(envelope.mail_from + "\n" + "\n".join(envelope.rcpt_tos) + "\n")
        with open(name + ".eml", "wb") as out:
            out.write(envelope.original_content)
        return "250 Message accepted"


def check(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and [auth_data.login.decode(), auth_data.password.decode()] == login
    return AuthResult(success=ok, handled=False)


def factory():
    context = None
    if tls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(tls[0], tls[1])
    return SMTP(
        Keeper(),
        tls_context=None if implicit else context,
        require_starttls=bool(tls) and not implicit,
        authenticator=check if login else None,
        auth_required=bool(login),
        auth_require_tls=bool(tls) and not implicit,
        decode_data=False,
    )


async def main():
    loop = asyncio.get_running_loop()
    wrapper = None
    if implicit:
        wrapper = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        wrapper.load_cert_chain(tls[0], tls[1])
    server = await loop.create_server(factory, "127.0.0.1", 0, ssl=wrapper)
    print(server.sockets[0].getsockname()[1], flush=True)
    threading.Timer(seconds, lambda: os._exit(0)).start()
    await server.serve_forever()


asyncio.run(main())
