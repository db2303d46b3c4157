# Two entry points: `make run` (DEVICE=phone|tablet) and `make test`.
BUILD ?= build
DEVICE ?= phone
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench clean

deps:
	@scripts/install-deps

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/zentrova --$(DEVICE)

test: build
	scripts/run-tests $(BUILD)

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/zentrova-bench

clean:
	rm -rf $(BUILD)
