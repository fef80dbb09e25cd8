#!/usr/bin/env python3
"""A print server for one test: a CUPS scheduler of its own, on 127.0.0.1 at a free port, with one queue
that writes each job as a PDF file through the cups-pdf printer.

print_server.py FOLDER QUEUE SECONDS
Its configuration, spool and logs lie in FOLDER. It prints the port on the first line once the queue takes
jobs, or 0 when the scheduler cannot be started, and ends by itself after SECONDS. Its first job takes the
port's number, so that the PDF files of two servers at once never share a name.
"""
import os
import shutil
import socket
import subprocess
import sys
import time

PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"

folder, queue, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def write_configuration(port):
    # The filters run as a user of their own, who must reach the spool and the temporary files.
    os.chmod(folder, 0o755)
    for name in ("conf", "spool", "cache", "state", "logs", "tmp"):
        os.makedirs(os.path.join(folder, name), exist_ok=True)
    os.chmod(os.path.join(folder, "tmp"), 0o1777)
    with open(os.path.join(folder, "cache", "job.cache"), "w") as jobs:
        jobs.write(f"NextJobId {port}\n")
    with open(os.path.join(folder, "conf", "cupsd.conf"), "w") as conf:
        conf.write(f"""Listen 127.0.0.1:{port}
LogLevel info
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
""")
    with open(os.path.join(folder, "conf", "cups-files.conf"), "w") as files:
        files.write(f"""ServerRoot {folder}/conf
RequestRoot {folder}/spool
CacheDir {folder}/cache
StateDir {folder}/state
TempDir {folder}/tmp
ErrorLog {folder}/logs/error_log
AccessLog {folder}/logs/access_log
PageLog {folder}/logs/page_log
Printcap {folder}/state/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
""")


def takes_jobs(port):
    result = subprocess.run(["lpstat", "-h", f"127.0.0.1:{port}", "-r"], capture_output=True, text=True)
    return "is running" in result.stdout


def give_up():
    print(0, flush=True)
    sys.exit(1)


if not shutil.which("cupsd") or not os.path.exists(PPD):
    give_up()
port = free_port()
write_configuration(port)
scheduler = subprocess.Popen(["cupsd", "-f", "-c", f"{folder}/conf/cupsd.conf", "-s",
                              f"{folder}/conf/cups-files.conf"])
deadline = time.monotonic() + 15
while not takes_jobs(port):
    if scheduler.poll() is not None or time.monotonic() > deadline:
        give_up()
    time.sleep(0.1)
added = subprocess.run(["lpadmin", "-h", f"127.0.0.1:{port}", "-p", queue, "-E", "-v", "cups-pdf:/", "-P", PPD],
                       capture_output=True)
if added.returncode != 0:
    scheduler.kill()
    give_up()
print(port, flush=True)
try:
    scheduler.wait(timeout=seconds)
except subprocess.TimeoutExpired:
    scheduler.kill()
