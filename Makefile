PRESET ?= release
BUILD_DIR := build/$(PRESET)

.PHONY: deps configure build run test bench clean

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

bench: build
	$(BUILD_DIR)/bench/brackwyn_bench

clean:
	rm -rf build
