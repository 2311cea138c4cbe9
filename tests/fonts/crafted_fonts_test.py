#!/usr/bin/env python3
"""The build's font preparation refuses damaged and crafted fonts.

    crafted_fonts_test.py GENERATOR [REAL_FONT]

Each case is a font file built here, byte by byte. The generator must finish
with exit code 0 (the build goes on), say on standard error that it refused
the file, and leave every output empty (the program then uses its fallback
font). The real font, when given, must give all twelve copies.
"""
import os
import struct
import subprocess
import sys
import tempfile


def sfnt(tables, order=None):
    """A TrueType file with `tables` ({tag: data}); the table data is laid out
    in `order` (default: the directory's order, tags ascending)."""
    tags = sorted(tables)
    count = len(tags)
    offset = 12 + 16 * count
    layout = order or tags
    at, body = {}, b""
    for tag in layout:
        at[tag] = offset + len(body)
        body += tables[tag] + b"\0" * (-len(tables[tag]) % 4)
    head = struct.pack(">IHHHH", 0x00010000, count, 16, 0, 0)
    for tag in tags:
        head += tag.encode("latin-1") + struct.pack(">III", 0, at[tag], len(tables[tag]))
    return head + body


def eblc(strikes=1):
    """An EBLC header claiming `strikes` strikes, holding one empty one."""
    return struct.pack(">II", 0x00020000, strikes) + bytes(48)


EBDT = struct.pack(">I", 0x00020000)
HEAD = bytearray(54)
struct.pack_into(">IIIIHH", HEAD, 0, 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0, 2048)


def cases(real):
    """(what, file, a word the refusal must name)."""
    name = bytes(6)
    yield "no head table", sfnt({"EBDT": EBDT, "EBLC": eblc(), "name": name}), "head"
    for length in (0, 4, 11):
        # Laid out last in the file, where a short head has nothing behind it.
        yield (f"head of {length} bytes, last",
               sfnt({"EBDT": EBDT, "EBLC": eblc(), "head": bytes(length), "name": name},
                    order=["EBDT", "EBLC", "name", "head"]), "head")
    yield ("short head, not last", sfnt({"EBDT": EBDT, "EBLC": eblc(), "head": bytes(20), "hhea": bytes(36),
                                         "name": name}, order=["head", "EBDT", "EBLC", "hhea", "name"]), "head")
    yield "no bitmap tables", sfnt({"head": bytes(HEAD), "name": name}), "EBLC"
    yield ("strikes beyond the table", sfnt({"EBDT": EBDT, "EBLC": eblc(0x7FFFFFFF), "head": bytes(HEAD),
                                             "name": name}), "strikes")
    yield ("table beyond the file", sfnt({"EBDT": EBDT, "EBLC": eblc(), "head": bytes(HEAD), "name": name})[:-8],
           "beyond the end")
    yield "empty file", b"", "not a readable"
    yield "not a font", b"Pennaventa " * 20, "not a readable"
    if real:
        for length in (11, 12, 300, 12124, 31540, len(real) - 1):
            yield f"real font cut to {length} bytes", real[:length], ""


def run(generator, source, outdir):
    done = subprocess.run([sys.executable, generator, source, outdir, "3"], capture_output=True, text=True,
                          timeout=120)
    sizes = {name: os.path.getsize(os.path.join(outdir, name)) for name in sorted(os.listdir(outdir))}
    return done, sizes


def flipped_bytes(generator, real, tmp):
    """Every 151st byte of the real font flipped, one at a time: each copy is
    either prepared or refused, never anything else (read in this process: a
    few hundred runs of the generator would take minutes)."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(generator)))
    import make_window_fonts as gen  # noqa: E402 - found only through the generator's path

    path, failures, refused = os.path.join(tmp, "flipped.ttf"), 0, 0
    for at in range(0, len(real), 151):
        damaged = bytearray(real)
        damaged[at] ^= 0xFF
        with open(path, "wb") as f:
            f.write(damaged)
        try:
            gen.variants(path)
        except gen.Refused:
            refused += 1
        except Exception as e:  # noqa: BLE001 - anything but a refusal is the fault looked for
            print(f"FAIL byte {at} flipped: {type(e).__name__}: {e}")
            failures += 1
    print(f"{'ok  ' if not failures else 'FAIL'} flipped bytes: {refused} refused, the rest prepared")
    return failures


def main(argv):
    generator = argv[1]
    real = None
    if len(argv) > 2 and os.path.exists(argv[2]):
        with open(argv[2], "rb") as f:
            real = f.read()
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for n, (what, data, reason) in enumerate(cases(real)):
            source, outdir = os.path.join(tmp, f"case{n}.ttf"), os.path.join(tmp, f"out{n}")
            with open(source, "wb") as f:
                f.write(data)
            done, sizes = run(generator, source, outdir)
            ok = (done.returncode == 0 and "refused" in done.stderr and reason in done.stderr
                  and len(sizes) == 12 and not any(sizes.values()))
            print(f"{'ok  ' if ok else 'FAIL'} {what}: exit {done.returncode}, outputs {sizes}, "
                  f"{done.stderr.strip()}")
            failures += not ok
        done, sizes = run(generator, os.path.join(tmp, "missing.ttf"), os.path.join(tmp, "missing"))
        ok = done.returncode == 0 and "refused" in done.stderr and not any(sizes.values())
        print(f"{'ok  ' if ok else 'FAIL'} missing file: {done.stderr.strip()}")
        failures += not ok
        if real:
            failures += flipped_bytes(generator, real, tmp)
            done, sizes = run(generator, argv[2], os.path.join(tmp, "real"))
            ok = done.returncode == 0 and not done.stderr and len(sizes) == 12 and all(sizes.values())
            print(f"{'ok  ' if ok else 'FAIL'} the real font: {sizes} {done.stderr.strip()}")
            failures += not ok
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
