#!/usr/bin/env bash
# Installs what is missing, builds, and starts Gaugemark. Arguments are passed
# to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" --target gaugemark
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "Gaugemark is built (build/app/gaugemark) but there is no display to show it on." >&2
  echo "Run it from a desktop session, or set DISPLAY." >&2
  exit 1
fi
if [[ $(id -u) -eq 0 ]]; then
  # The web views' sandbox refuses to run as root.
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec "$root/build/app/gaugemark" "$@"
