#!/usr/bin/python3
"""Make a chmcmd output reproducible and check that it holds the topics.

usage: finish_chm.py FILE.chm EXPECTED_NAME...

chmcmd stamps the build time into two places that lie outside the
compressed content: the ITSF header and the first record of #SYSTEM. Both
are zeroed, so the same sources always give the same bytes.
"""

import pathlib
import struct
import subprocess
import sys


def listing(chm):
    """Name -> (section, offset, size) as chmls reports them."""
    out = subprocess.run(["chmls", "-p", "list", str(chm)], check=True,
                         capture_output=True, text=True, errors="replace").stdout
    entries = {}
    for line in out.splitlines():
        parts = line.split(None, 3)
        if len(parts) == 4 and parts[0].isdigit() and parts[3].startswith("/"):
            entries[parts[3]] = (int(parts[0]), int(parts[1]), int(parts[2]))
    return entries


def main():
    chm = pathlib.Path(sys.argv[1])
    expected = sys.argv[2:]
    data = bytearray(chm.read_bytes())
    if data[:4] != b"ITSF" or struct.unpack_from("<I", data, 4)[0] != 3:
        sys.exit(f"{chm}: not an ITSF version 3 file")

    entries = listing(chm)
    errors = [f"{chm}: missing {name}" for name in expected if "/" + name not in entries]
    for required in ("/#SYSTEM", "/#TOPICS", "/$FIftiMain"):
        if required not in entries:
            errors.append(f"{chm}: missing {required}")
    if errors:
        sys.exit("\n".join(errors))

    struct.pack_into("<I", data, 0x10, 0)

    section, offset, size = entries["/#SYSTEM"]
    if section != 0:
        sys.exit(f"{chm}: #SYSTEM is compressed; cannot clear its time stamp")
    base = struct.unpack_from("<Q", data, 0x58)[0] + offset
    pos, end = base + 4, base + size
    while pos + 4 <= end:
        code, length = struct.unpack_from("<HH", data, pos)
        if code == 10:
            data[pos + 4:pos + 4 + length] = bytes(length)
        pos += 4 + length

    chm.write_bytes(bytes(data))
    topics = sorted(n for n in entries if n.endswith(".html"))
    print(f"{chm.name}: {len(data)} bytes, {len(topics)} topics: "
          + " ".join(t.lstrip("/") for t in topics))


if __name__ == "__main__":
    main()
