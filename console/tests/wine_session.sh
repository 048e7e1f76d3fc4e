#!/bin/sh
# Starts or ends the wineserver that the Windows edition's tests share, for
# the prefix in WINEPREFIX, making the prefix on the first start.
# Usage: wine_session.sh start|stop WINESERVER WINEBOOT
set -eu
action=$1
wineserver=$2
wineboot=$3

case $action in
start)
  # The server and wine's own services outlive this script. Handed CTest's
  # output, they would hold it open, and CTest would wait on them until the
  # test timed out: they get /dev/null and a log instead.
  log=$WINEPREFIX.log
  mkdir -p "$WINEPREFIX"
  "$wineserver" -p </dev/null >"$log" 2>&1
  if [ -f "$WINEPREFIX/system.reg" ]; then
    "$wineboot" </dev/null >>"$log" 2>&1
  else
    # No Mono or Gecko: the game needs neither, and nothing can be fetched.
    WINEDLLOVERRIDES="mscoree,mshtml=" "$wineboot" -i </dev/null >>"$log" 2>&1
  fi
  ;;
stop)
  "$wineserver" -k </dev/null >/dev/null 2>&1 || true
  "$wineserver" -w
  ;;
*)
  echo "usage: $0 start|stop WINESERVER WINEBOOT" >&2
  exit 2
  ;;
esac
