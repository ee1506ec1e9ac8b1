#!/usr/bin/env python3
"""Prints a C++ string literal holding the code page 932 bytes of each argument.

What QX says to its user is UTF-8 in src/platform/message_texts.h and needs no such literal.
The output's own texts (the area table's captions, the multiplication sign, the error report's
lines) are written into the file as they stand, by rooms that convert nothing, so they are code
page 932 bytes in the source.  Put the UTF-8 text in a comment beside the literal.
"""
import sys

HEX = set("0123456789abcdefABCDEF")

for text in sys.argv[1:]:
    out, after_escape = [], False
    for byte in text.encode("cp932"):
        ch = chr(byte)
        if byte >= 0x80 or ch in '"\\':
            out.append("\\x%02x" % byte if byte >= 0x80 else "\\" + ch)
            after_escape = byte >= 0x80
        else:
            if after_escape and ch in HEX:
                out.append('" "')  # a hex escape would swallow this digit
            out.append(ch)
            after_escape = False
    print('"%s"  // %s' % ("".join(out), text))
