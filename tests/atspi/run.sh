#!/usr/bin/env bash
# Runs walk_tree.py against PENNAVENTA on its own X server and D-Bus session
# (whose accessibility bus starts on demand), with Debian's own Python, which
# has pyatspi. A bus that fails to come up is
# retried once before the test counts as failed.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
for attempt in 1 2; do
  xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- /usr/bin/python3 "$here/walk_tree.py" "$1" && exit 0
  code=$?
  echo "attempt $attempt failed with exit code $code"
done
exit 1
