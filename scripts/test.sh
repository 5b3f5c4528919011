#!/usr/bin/env bash
# Installs what is missing, builds, starts a private PostgreSQL server (socket in a temporary
# folder, no TCP port), runs the whole test suite on SQLite and PostgreSQL, and stops the server.
# The window tests run on the offscreen platform and again on a real X server: each of those test
# processes starts its own Xvfb (see tests/test_main.cpp), so they run in parallel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh

pgbin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
pgdir=$(mktemp -d /tmp/velmora-pg.XXXXXX)
run_pg() { "$@"; }
if [ "$(id -u)" -eq 0 ]; then
  pguser=postgres
  id -u "$pguser" >/dev/null 2>&1 || pguser=nobody
  chown "$pguser" "$pgdir"
  run_pg() { runuser -u "$pguser" -- "$@"; }
fi
chmod 755 "$pgdir"
stop_pg() {
  run_pg "$pgbin/pg_ctl" -D "$pgdir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$pgdir"
}
trap stop_pg EXIT
run_pg "$pgbin/initdb" -D "$pgdir/data" -U velmora --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
run_pg "$pgbin/pg_ctl" -D "$pgdir/data" -w -l "$pgdir/server.log" \
  -o "-c listen_addresses='' -k $pgdir -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" start >/dev/null
export VELMORA_TEST_PG="postgresql://velmora@/postgres?host=$pgdir"

# A private MariaDB server for the report over the MySQL protocol (socket only, temporary data).
mydir=$(mktemp -d /tmp/velmora-my.XXXXXX)
stop_my() {
  [ -f "$mydir/pid" ] && kill "$(cat "$mydir/pid")" 2>/dev/null && sleep 1
  rm -rf "$mydir"
}
trap 'stop_my; stop_pg' EXIT
mariadb-install-db --no-defaults --datadir="$mydir/data" --user="$(id -un)" --auth-root-authentication-method=socket \
  --skip-test-db >/dev/null 2>&1
mariadbd --no-defaults --datadir="$mydir/data" --socket="$mydir/sock" --pid-file="$mydir/pid" --skip-networking \
  --user="$(id -un)" --innodb-flush-log-at-trx-commit=0 --log-error="$mydir/server.log" >/dev/null 2>&1 &
for _ in $(seq 50); do [ -S "$mydir/sock" ] && break; sleep 0.2; done
export VELMORA_TEST_MYSQL_SOCKET="$mydir/sock"

ctest --test-dir build -j"${VELMORA_TEST_JOBS:-$(nproc)}" --output-on-failure --timeout 300
