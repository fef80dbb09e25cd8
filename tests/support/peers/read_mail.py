#!/usr/bin/env python3
"""Reads a message as a mail program would, and prints what the tests look at, one field a line.

read_mail.py FILE OUT    writes to OUT the subject, from, to, cc, the text of the body, then each attachment's name and size,
and its content type and SHA-256. "sender:" is the From header decoded word by word as RFC 2047 says, which
joins the encoded words that a long name is written in; the parser's own "from:" puts a blank between them.
"""
import email
import email.header
import hashlib
import email.policy
import sys

with open(sys.argv[1], "rb") as source:
    data = source.read()
message = email.message_from_bytes(data, policy=email.policy.default)
raw = email.message_from_bytes(data, policy=email.policy.compat32)
sys.stdout = open(sys.argv[2], "w")
print("subject:", message["subject"])
print("from:", message["from"])
print("sender:", email.header.make_header(email.header.decode_header(raw["from"])))
print("to:", message["to"])
print("cc:", message["cc"] or "")
body = message.get_body(preferencelist=("plain", "html"))
print("type:", body.get_content_type())
print("body:", body.get_content().replace("\r\n", "|").replace("\n", "|"))
for part in message.iter_attachments():
    print("attachment:", part.get_filename(), len(part.get_content()))
    print("content:", part.get_content_type(), hashlib.sha256(part.get_payload(decode=True)).hexdigest())
