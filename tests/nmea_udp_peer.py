#!/usr/bin/python3
"""The far end of Orvik's UDP links, written with pynmea2 (Debian's python3-nmea2).

  receive COUNT   listens on 127.0.0.1 on a free port, prints the port, then reads COUNT
                  datagrams, has pynmea2 parse each (checksum included) and prints one line
                  per datagram: OK and the fields of a tracked target, or ERR and the reason.
  own TALKER TYPE COURSE SPEED
                  prints an RMC or VTG sentence that pynmea2 writes for that course and speed.
"""
import socket
import sys

import pynmea2


def receive(count):
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.bind(("127.0.0.1", 0))
    sock.settimeout(60)
    print(sock.getsockname()[1], flush=True)
    for _ in range(count):
        data = sock.recv(4096)
        try:
            text = data.decode("ascii")
            msg = pynmea2.parse(text, check=True)
            if msg.sentence_type != "TTM":
                raise ValueError("not a TTM sentence")
            print("\t".join(["OK", str(msg.talker), str(msg.target_number), str(msg.distance), str(msg.bearing),
                             str(msg.speed), str(msg.cog), str(msg.dist_cpa), str(msg.time_cpa),
                             str(msg.name), str(msg.status), repr(text)]), flush=True)
        except (pynmea2.ParseError, ValueError, UnicodeDecodeError) as error:
            print("ERR\t%s\t%r" % (error, data), flush=True)


def own(talker, kind, course, speed):
    if kind == "RMC":
        data = ["120000.00", "A", "5957.6000", "N", "01045.1000", "E", speed, course, "160626", "", ""]
        msg = pynmea2.RMC(talker, "RMC", data)
    else:
        data = [course, "T", "", "M", speed, "N", "%.1f" % (float(speed) * 1.852), "K"]
        msg = pynmea2.VTG(talker, "VTG", data)
    sys.stdout.write(str(msg) + "\r\n")


if __name__ == "__main__":
    if sys.argv[1] == "receive":
        receive(int(sys.argv[2]))
    else:
        own(*sys.argv[2:6])
