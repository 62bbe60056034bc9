# The two commands that matter: `make run` and `make test`.
# Both install what is missing first (Debian/Ubuntu, apt-get).

BUILD ?= build
WERROR ?= OFF
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: run test build deps-build deps-test clean

run: deps-build build
	$(BUILD)/ui/tumblex

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTUMBLEX_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test: deps-test
	$(MAKE) build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

deps-build:
	tools/install-deps build

deps-test:
	tools/install-deps test

clean:
	rm -rf $(BUILD) build-*
