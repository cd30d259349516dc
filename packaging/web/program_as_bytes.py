#!/usr/bin/env python3
"""Rewrites a page emscripten made with -sSINGLE_FILE so that its WebAssembly
is carried as a JavaScript string of bytes rather than as base64.

Base64 hides the program's bytes from gzip, which then saves a quarter less of
them; one character for each byte (U+0000 to U+00FF, written in UTF-8) leaves
them nearly as compressible as they are. The string is handed to emscripten as
Module.wasmBinary before its script runs, and the page no longer fetches its
own data URL for the program either.

Usage: program_as_bytes.py PAGE
"""

import base64
import os
import re
import sys

PREFIX = 'data:application/octet-stream;base64,'
PROGRAM = re.compile('"' + re.escape(PREFIX) + '([A-Za-z0-9+/=]+)"')

# Only what a JavaScript string between double quotes, inside an HTML script,
# cannot hold as it is: the quote and the backslash, the line ends (HTML would
# also turn CR into LF), NUL (which HTML replaces), and "<", which could begin
# "</script>" or "<!--". NUL, the commonest byte of all, is written short, but
# in full before a digit, which would make it an octal escape.
ESCAPES = {0x0A: '\\n', 0x0D: '\\r', 0x22: '\\"', 0x3C: '\\x3c', 0x5C: '\\\\'}
DIGITS = range(ord('0'), ord('9') + 1)


def as_string(data):
    characters = []
    for i, byte in enumerate(data):
        if byte == 0:
            characters.append('\\x00' if i + 1 < len(data) and data[i + 1] in DIGITS else '\\0')
        else:
            characters.append(ESCAPES.get(byte) or chr(byte))
    return ''.join(characters)


def main(page):
    with open(page, encoding='utf-8', newline='') as file:
        html = file.read()
    programs = PROGRAM.findall(html)
    if not programs:
        # Another emscripten may carry its program otherwise: the page still
        # plays, only heavier.
        print(f'{page}: no program in base64 found; the page is left as it is', file=sys.stderr)
        return
    if len(programs) > 1:
        sys.exit(f'{page}: {len(programs)} programs in base64, where one was expected')
    program = base64.b64decode(programs[0], validate=True)
    string = as_string(program)
    # Python reads these escapes as JavaScript does.
    if string.encode('latin-1').decode('unicode_escape').encode('latin-1') != program:
        sys.exit(f'{page}: the program does not read back from its string')
    found = PROGRAM.search(html)
    script = html.rfind('<script>', 0, found.start())
    if script < 0:
        sys.exit(f"{page}: the program's script has no <script> before it")
    loader = ('<script>\n'
              '// The program, one character a byte.\n'
              'Module.wasmBinary = (function(bytes) {\n'
              '  var program = new Uint8Array(bytes.length);\n'
              '  for (var i = 0; i < bytes.length; ++i) program[i] = bytes.charCodeAt(i);\n'
              '  return program;\n'
              '})("' + string + '");\n'
              '</script>\n')
    html = (html[:script] + loader + html[script:found.start()] + '"' + PREFIX + '"' +
            html[found.end():])
    written = page + '.bytes'
    with open(written, 'w', encoding='utf-8', newline='') as file:
        file.write(html)
    os.chmod(written, os.stat(page).st_mode)
    os.replace(written, page)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
