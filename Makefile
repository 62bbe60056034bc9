# The two commands that matter: `make run` and `make test`.
# Each installs what is missing first (Debian/Ubuntu, apt-get).

BUILD ?= build
BUILD_TYPE ?= Release
WERROR ?= OFF
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 600

.PHONY: run test configure build program test-sanitize fuzz fuzz-build reproducible fairness bench package windows windows-wine10 bench-windows release clean deps-build deps-test deps-bench web web-site serve-web bench-web fairness-web deps-web

# Builds only the program: the tests and benchmarks are built by the
# targets that run them.
run: deps-build program
	$(BUILD)/ui/tumblex

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTUMBLEX_WERROR=$(WERROR) $(CMAKE_FLAGS)

program: configure
	cmake --build $(BUILD) -j $(JOBS) --target tumblex

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Every test in the normal build, again with AddressSanitizer and
# UndefinedBehaviorSanitizer, a minute of fuzzing, then the install rules
# and the Debian package as a distribution checks them, in the caller's
# locale, in the POSIX locale and in a translated one, and that two builds
# of the package give the same bytes.
test: deps-test
	$(MAKE) build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitize
	$(MAKE) fuzz FUZZ_SECONDS=60
	tools/check-package $(BUILD)
	tools/with-locale C tools/check-package $(BUILD)
	tools/with-locale de_DE.UTF-8 tools/check-package $(BUILD)
	$(MAKE) reproducible

test-sanitize:
	$(MAKE) build BUILD=build-asan BUILD_TYPE=RelWithDebInfo \
		CMAKE_FLAGS="-DTUMBLEX_SANITIZE=ON -DTUMBLEX_BENCHMARKS=OFF -DTUMBLEX_WEB=OFF"
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# libFuzzer on the entry check and the roll command; fails on any finding.
# Twice: for this machine, and for i386, where long has 32 bits as on
# Windows and in WebAssembly, so that a result that hangs on long's width
# shows up. New inputs it finds go to the build's corpus; the seeds stay
# as they are.
fuzz: deps-test
	$(MAKE) fuzz-build FUZZ_BUILD=build-fuzz FUZZ_ARCH=
	$(MAKE) fuzz-build FUZZ_BUILD=build-fuzz32 FUZZ_ARCH=-m32

fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DTUMBLEX_FUZZ=ON \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUMBLEX_WERROR=$(WERROR) \
		-DCMAKE_CXX_FLAGS="$(FUZZ_ARCH)" -DCMAKE_EXE_LINKER_FLAGS="$(FUZZ_ARCH)"
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/tests/fuzz/fuzz_roll -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
		-print_final_stats=1 $(FUZZ_BUILD)/corpus tests/fuzz/corpus

# reprotest builds the package twice, varying the build folder, the time,
# the locale, the time zone, the umask and more, and compares the results.
reproducible: deps-test
	tools/check-reproducible build-reproducible

# The benchmarks: the roll against its generator, reading long entries, the
# real button's latency, and start-up against a bare Qt window under Xvfb,
# in instructions (callgrind) and in time; in instructions also in English
# and in German in the same kind of locale, for what a translation costs.
BENCH_FLAGS ?= --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
	--benchmark_report_aggregates_only=true
bench: deps-bench
	$(MAKE) build
	$(BUILD)/bench/bench_roll $(BENCH_FLAGS)
	$(BUILD)/bench/bench_read_number
	$(BUILD)/bench/bench_roll_latency $(BENCH_FLAGS)
	tools/bench-instructions $(BUILD) 2
	tools/bench-instructions $(BUILD) 2 en_US.UTF-8
	tools/bench-instructions $(BUILD) 2 de_DE.UTF-8
	tools/bench-startup $(BUILD) 45

# dieharder on the random source's raw output.
fairness: deps-bench
	$(MAKE) build
	tools/fairness $(BUILD)/bench/rng_stream $(BUILD)/fairness-report.txt

# The Debian package, in $(BUILD).
package: deps-test build
	cd $(BUILD) && cpack -G DEB

# The program for 64-bit Windows in build-windows/: a static Qt built once
# from the release's own qt6-base source into ~/.cache/tumblex, then
# tumblex.exe, its ZIP and installer, and their tests under Wine: Debian
# 12's Wine 8, then, as root, Debian 13's Wine 10 (see windows-wine10).
windows:
	WERROR=$(WERROR) JOBS=$(JOBS) tools/windows-build build-windows

# The tests of make windows again, under Debian 13's Wine 10 in a Debian 13
# root kept in ~/.cache/tumblex, the screen-reader test through UI
# Automation among them. Needs root, and the build of make windows, which
# runs these itself when run as root.
windows-wine10:
	JOBS=$(JOBS) tools/windows-wine10 build-windows

# Start-up of the Windows program under Wine against a bare Qt window.
bench-windows: deps-bench windows
	tools/windows-bench-startup build-windows 45

# A release of the commit checked out, in dist/tumblex-VERSION/: the source
# archive, a Debian package for each of Debian 12 and 13, the Windows ZIP
# and installer, NEWS and SHA256SUMS, each checked (tools/release). The
# Debian roots need root: as a user, it asks sudo for them.
release:
	JOBS=$(JOBS) tools/release dist

# The web page, in build-web/web/site: the dice logic in WebAssembly, the
# page, its style and catalogues; then its tests in Debian's Chromium and
# Firefox ESR (tests/web). serve-web serves it on a local port.
WEB_PORT ?= 8033
web: deps-web web-site
	ctest --test-dir build-web --output-on-failure -R '^web_'

web-site: deps-web
	$(MAKE) configure BUILD=build-web CMAKE_FLAGS="-DTUMBLEX_WEB=ON -DTUMBLEX_BENCHMARKS=OFF $(CMAKE_FLAGS)"
	cmake --build build-web -j $(JOBS) --target web vectors

serve-web: web-site
	node tests/web/serve.mjs build-web/web/site $(WEB_PORT)

# The page's transfer, its time to the first roll and from a click to the results.
bench-web: web-site
	tests/web/install-driver tests/web build-web/tests/web/driver
	node bench/web_bench.mjs --site build-web/web/site --driver build-web/tests/web/driver

# dieharder on the page's random source: its WebAssembly build under node,
# reseeded from a clock as coarse as a browser's (bench/web_rng_stream.mjs).
fairness-web: deps-bench web-site
	printf '#!/bin/sh\nexec node "%s/bench/web_rng_stream.mjs" "%s/build-web/web/site"\n' "$(CURDIR)" "$(CURDIR)" \
		>build-web/web_rng_stream
	chmod +x build-web/web_rng_stream
	tools/fairness build-web/web_rng_stream build-web/fairness-web-report.txt

deps-web:
	tools/install-deps web

deps-build:
	tools/install-deps build

deps-test:
	tools/install-deps test

deps-bench:
	tools/install-deps bench

clean:
	rm -rf $(BUILD) build-*
