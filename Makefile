# Ledgerix: one-command set-up, build, run and test.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
FILE ?= examples/month.data
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run format clean

all: build

deps:
	sh scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	$(BUILD)/app/ledgerix "$(FILE)"

format:
	find rules statfile platform controls editor about app tests fuzz \
		-name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
