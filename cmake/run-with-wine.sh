#!/bin/sh
# Runs a Windows program under wine in the wine prefix of one build tree,
# made on first use:  run-with-wine.sh PREFIX WINE PROGRAM [ARGUMENT...]
# The wineserver that wine starts outlives the program; started here on
# /dev/null, it never holds the caller's output open (CTest would wait for
# it), and it lingers a few seconds for the next program to share.
set -eu
prefix=$1
wine=$2
shift 2
export WINEPREFIX="$prefix" WINEDEBUG=-all
bin=$(dirname "$wine")
mkdir -p "$prefix"
"$bin/wineserver" -p5 </dev/null >>"$prefix.log" 2>&1 || true
if [ ! -f "$prefix/system.reg" ]; then
  # One program makes the prefix while any others wait for it. No Mono or
  # Gecko: the game needs neither, and nothing can be fetched.
  flock "$prefix.lock" sh -c '
    [ -f "$WINEPREFIX/system.reg" ] ||
      WINEDLLOVERRIDES="mscoree,mshtml=" "$1/wineboot" -i' sh "$bin" \
    </dev/null >>"$prefix.log" 2>&1
fi
exec "$wine" "$@"
