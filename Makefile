PRESET ?= release
BUILD_DIR := build/$(PRESET)
ASAN_DIR ?= build/asan
FUZZ_DIR ?= build/fuzz
FUZZ_SECONDS ?= 30

.PHONY: deps configure build run test test-asan fuzz bench package clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	$(BUILD_DIR)/brackwyn

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j2

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer; leaks
# inside Qt's and PulseAudio's own caches are suppressed (tests/lsan.supp).
test-asan: deps
	@cmake --preset asan -B $(ASAN_DIR) >/dev/null
	@cmake --build $(ASAN_DIR)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure -j2

# Builds the libFuzzer targets with clang and runs each from its seed corpus.
fuzz: deps
	@cmake --preset fuzz -B $(FUZZ_DIR) >/dev/null
	@cmake --build $(FUZZ_DIR) --target brackwyn_fuzzers
	@fuzz/run-all $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: build
	$(BUILD_DIR)/bench/brackwyn_bench
	python3 bench/whole_process.py $(BUILD_DIR)

package: build
	cd $(BUILD_DIR) && cpack

clean:
	rm -rf build
