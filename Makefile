# Ledgerix: one-command set-up, build, run and test.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
FILE ?= examples/month.data
JOBS ?= $(shell nproc)
PREFIX ?= $(HOME)/.local

.PHONY: all deps configure build test run install uninstall package format clean
.PHONY: fuzz-build fuzz fuzz-short check-sanitize bench

all: build

# Each target installs the Debian packages of its own section of the list, before anything is
# configured (tests look for their tools then); its prerequisites inherit the choice.
DEPS = build
test: DEPS = test
package: DEPS = package

# Only make test configures the tests (and needs GoogleTest); the others build the programs
# alone, in the same tree. make run builds just the editor.
TESTING = OFF
test: TESTING = ON
TARGETS =
run: TARGETS = --target ledgerix

# Warnings are errors on CI, also in a tree configured before without (and stay so there).
WERROR = $(if $(filter-out false 0,$(CI)),-DLEDGERIX_WERROR=ON)

deps:
	sh scripts/install-deps.sh $(DEPS)

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=$(TESTING) $(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS) $(TARGETS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	$(BUILD)/app/ledgerix "$(FILE)"

# A stripped install, recorded so that uninstall removes exactly what it put in place.
install: build
	sh packaging/install.sh $(BUILD) "$(PREFIX)"

uninstall:
	sh packaging/uninstall.sh $(BUILD)

# The Debian packages ledgerix_<version>_<arch>.deb and ledgerix-cli_<version>_<arch>.deb,
# copied to the top of the tree.
package: build
	rm -f $(BUILD)/package/ledgerix_*.deb $(BUILD)/package/ledgerix-cli_*.deb
	cd $(BUILD) && cpack --config CPackConfig.cmake
	cp $(BUILD)/package/ledgerix_*.deb $(BUILD)/package/ledgerix-cli_*.deb .

format: DEPS = test
format: deps
	sh scripts/source-files.sh | xargs clang-format -i

clean:
	rm -rf $(BUILD)

# Fuzzers: clang's libFuzzer in a build tree of their own; every target runs at once.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300
FUZZ_SHORT_SECONDS ?= 60

fuzz-build: DEPS = fuzz
fuzz-build: deps
	cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	sh fuzz/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-short: fuzz-build
	sh fuzz/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SHORT_SECONDS)

# The whole suite under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

check-sanitize: DEPS = sanitize
check-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:detect_invalid_pointer_pairs=1:allocator_may_return_null=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# Speed and memory against anchors measured in the same run, from a Release build of its own.
BENCH_BUILD ?= build-bench

bench: DEPS = bench
bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target ledgerix_bench ledgerix_cli_bench
	$(BENCH_BUILD)/bench/ledgerix_bench
	$(BENCH_BUILD)/bench/ledgerix_cli_bench
