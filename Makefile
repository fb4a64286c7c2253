# One entry point for people and CI. `make run` and `make test` install what
# is missing (Debian packages with apt-get, npm packages with npm ci) first.

SHELL := /bin/bash
.DEFAULT_GOAL := build

BUILD      := build
HOST_BUILD := $(BUILD)/host
ASAN_BUILD := $(BUILD)/host-asan
REPORTS    := $(BUILD)/reports
JOBS       ?= 2

# Debian packages the build, the tests and the benchmarks need.
DEB_PACKAGES := g++ cmake make libboost-dev libgtest-dev libgmock-dev \
	chromium fonts-wqy-microhei fonts-noto-color-emoji xvfb xauth wrk nginx-light \
	g++-mingw-w64-x86-64-posix wine64 wine icoutils librsvg2-bin \
	clang libclang-rt-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps deps-debian deps-npm client host build run test test-only windows bench fuzz soak clean

deps: deps-debian deps-npm

deps-debian:
	@missing=""; for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing Debian packages:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

# npm ci only when the lock file is newer than the installed tree.
deps-npm: client/node_modules/.package-lock.json e2e/node_modules/.package-lock.json

client/node_modules/.package-lock.json: client/package-lock.json
	cd client && npm ci --no-audit --no-fund
	@touch $@

e2e/node_modules/.package-lock.json: e2e/package-lock.json
	cd e2e && npm ci --no-audit --no-fund
	@touch $@

client: deps-npm
	cd client && npm run build

host: client
	cmake -S host -B $(HOST_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(HOST_BUILD) -j$(JOBS)

build: deps client host

run: build
	cd $(HOST_BUILD) && ./quarnel

# Builds, runs every suite, then one summary line "N passed, N failed" over
# all of them; a failed build ends in that line too. `make test-only` skips
# the build. E2E_PORT=... SMOKE_PORT=... run the tests' hosts off port 8080.
# A committed .only, an empty suite or a skip not on tools/allowed-skips.txt
# fails it; E2E_ORIGIN and QUARNEL_BIN from the shell are not used.
test:
	+tools/run-tests.sh

test-only:
	tools/run-tests.sh --no-build

windows: deps client
	tools/build-windows.sh

bench: build
	tools/bench-host.sh
	tools/with-host.sh node tools/bench-views.mjs
	tools/with-host.sh node tools/bench-3d.mjs
	tools/with-host.sh node tools/bench-pages.mjs

# libFuzzer over the host's request path, FUZZ_SECONDS per target (one after
# another); prints executions, coverage and corpus size per target.
FUZZ_SECONDS ?= 60
fuzz: deps-debian
	FUZZ_SECONDS=$(FUZZ_SECONDS) tools/fuzz.sh run

# Drives the built program on a free loopback port for SOAK_MINUTES with mixed
# clients; prints its memory and open descriptors each minute.
SOAK_MINUTES ?= 10
soak: build
	python3 tools/soak.py --minutes $(SOAK_MINUTES) $(HOST_BUILD)/quarnel

clean:
	rm -rf $(BUILD) assets/quarnel-platform/dist
