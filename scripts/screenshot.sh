#!/usr/bin/env bash
# Takes docs/screenshot.png: the program under Xvfb on a fresh copy of the sample survey, after one press
# of "アンケート集計". Usage: scripts/screenshot.sh [path/to/torivo3-syuukei] (default: the release preset's
# build/release/torivo3-syuukei).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
program=$(realpath "${1:-build/release/torivo3-syuukei}")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r examples/sample/. "$scratch"

cat > "$scratch/take.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
cd "$scratch"
"$program" &
pid=\$!
for _ in \$(seq 50); do
  window=\$(xdotool search --pid \$pid --onlyvisible 2>/dev/null | head -1) && [ -n "\$window" ] && break
  sleep 0.2
done
sleep 1
eval "\$(xdotool getwindowgeometry --shell \$window)"
xdotool mousemove --window \$window 787 71 click 1   # アンケート集計
sleep 1
import -window root "$scratch/root.png"
convert "$scratch/root.png" -crop "\${WIDTH}x\${HEIGHT}+\${X}+\${Y}" +repage "$root/docs/screenshot.png"
kill \$pid
INNER
chmod +x "$scratch/take.sh"
mkdir -p docs
xvfb-run -a -s "-screen 0 1280x1024x24" "$scratch/take.sh"
echo "docs/screenshot.png written"
