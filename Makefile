# Two entry points: `make run` (DEVICE=phone|tablet) and `make test`;
# `make test-sanitize` runs every test under the sanitizers.
BUILD ?= build
SANITIZE_BUILD ?= build-asan
DEVICE ?= phone
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test test-sanitize bench clean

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

# AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of their own.
test-sanitize: deps
	@[ -f $(SANITIZE_BUILD)/build.ninja ] || cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DZENTROVA_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	scripts/run-tests $(SANITIZE_BUILD)

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/zentrova-bench

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
