# Sourced by the scripts: how many jobs (compilers, tests, matches) run at once. ROADGUARD_JOBS=N
# limits them on a shared or small machine; the default is one per core.
jobs="${ROADGUARD_JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "$(basename "$0"): ROADGUARD_JOBS must be a whole number above 0, not \"$jobs\"" >&2
  exit 2
fi
