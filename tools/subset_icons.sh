#!/usr/bin/env bash
# Makes the bundled icon font (assets/fonts/MaterialIcons-Regular.ttf) from the whole Material
# Icons font in assets/fonts/source/: only the icons whose ligature names appear as string
# literals in src/ are kept, with their ligatures. The whole font has over two thousand icons; the
# program draws about eighty, and every page of the font that the font database reads at start
# stays in memory. Run it after using an icon the font does not have yet; tst_iconfont fails
# until then.
set -euo pipefail
cd "$(dirname "$0")/.."

# The Python that has fontTools: the first on PATH, else the system's, into which the Debian
# package installs it (a Python of the user's own may come first on PATH).
python=python3
if ! "$python" -c "import fontTools" 2>/dev/null; then
  python=/usr/bin/python3
  if ! "$python" -c "import fontTools" 2>/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y -qq --no-install-recommends python3-fonttools
  fi
fi

"$python" - <<'PY'
import pathlib, re, subprocess, sys
from fontTools.ttLib import TTFont

source = 'assets/fonts/source/MaterialIcons-Regular.ttf'
target = 'assets/fonts/MaterialIcons-Regular.ttf'
font = TTFont(source)
byGlyph = {glyph: chr(code) for code, glyph in font.getBestCmap().items()}
ligatures = {}
for lookup in font['GSUB'].table.LookupList.Lookup:
    for table in lookup.SubTable:
        if lookup.LookupType == 7:
            table = table.ExtSubTable
        for first, entries in getattr(table, 'ligatures', {}).items():
            for entry in entries:
                name = ''.join(byGlyph.get(g, '?') for g in [first] + entry.Component)
                ligatures[name] = entry.LigGlyph

used = set()
for path in pathlib.Path('src').rglob('*'):
    if path.suffix in ('.qml', '.cpp', '.h', '.js'):
        for literal in re.findall(r'"([a-z0-9_]+)"', path.read_text(errors='ignore')):
            if literal in ligatures:
                used.add(literal)

letters = sorted(set(''.join(used)))
subprocess.run([sys.executable, '-m', 'fontTools.subset', source,
                '--output-file=' + target,
                '--text=' + ''.join(letters),
                '--glyphs=' + ','.join(sorted(ligatures[name] for name in used)),
                '--layout-features=*', '--no-layout-closure',
                '--name-IDs=*', '--name-languages=*', '--notdef-outline'], check=True)
print('%d icons kept: %s' % (len(used), ' '.join(sorted(used))))
PY
