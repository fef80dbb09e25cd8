#!/usr/bin/env python3
"""A PostgreSQL server for one test: a new cluster in FOLDER on 127.0.0.1, at a port it picks, printed on the
first line once it takes connections.

postgres_server.py FOLDER USER PASSWORD SECONDS [--tls CERT KEY]
Logins over TCP want the password. With --tls it also speaks TLS with that certificate, to a client that asks. Run as root, the cluster belongs to the user "postgres". It ends by itself
after SECONDS, and with its process group.
"""
import glob
import os
import shutil
import pwd
import socket
import subprocess
import sys
import threading
import time

folder, user, password, seconds = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
binaries = sorted(glob.glob("/usr/lib/postgresql/*/bin"))[-1]
data = os.path.join(folder, "cluster")
owner = pwd.getpwnam("postgres") if os.geteuid() == 0 else None


def as_owner():
    if owner:
        os.setgid(owner.pw_gid)
        os.setuid(owner.pw_uid)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


if owner:
    os.chown(folder, owner.pw_uid, owner.pw_gid)
secret = os.path.join(folder, "password.txt")
with open(secret, "w") as out:
    out.write(password + "\n")
if owner:
    os.chown(secret, owner.pw_uid, owner.pw_gid)
subprocess.run([f"{binaries}/initdb", "-D", data, "-U", user, "--pwfile", secret, "--auth=scram-sha-256",
                "-E", "UTF8", "--no-sync"], check=True, preexec_fn=as_owner, stdout=subprocess.DEVNULL)
os.remove(secret)
tls = []
if "--tls" in sys.argv:
    at = sys.argv.index("--tls")
    # The server reads its key only when none but its owner may.
    for name, given in (("server.crt", sys.argv[at + 1]), ("server.key", sys.argv[at + 2])):
        shutil.copyfile(given, os.path.join(folder, name))
        os.chmod(os.path.join(folder, name), 0o600)
        if owner:
            os.chown(os.path.join(folder, name), owner.pw_uid, owner.pw_gid)
    tls = ["-c", "ssl=on", "-c", f"ssl_cert_file={folder}/server.crt", "-c", f"ssl_key_file={folder}/server.key"]
port = free_port()
server = subprocess.Popen([f"{binaries}/postgres", "-D", data, "-p", str(port), "-k", folder,
                           "-c", "listen_addresses=127.0.0.1", "-c", "fsync=off"] + tls,
                          preexec_fn=as_owner, stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "server.log"), "w"))
deadline = time.time() + 30
ready = [f"{binaries}/pg_isready", "-q", "-h", "127.0.0.1", "-p", str(port)]
while time.time() < deadline and subprocess.run(ready).returncode != 0:
    time.sleep(0.1)
print(port, flush=True)
threading.Timer(seconds, lambda: (server.kill(), os._exit(0))).start()
server.wait()
