# The README's commands: `make run` and `make test` set everything up on a fresh machine.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build run service test test-sanitize test-nosdl bench clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/norvane $(ARGS)

# The local reference web service on port 8765, which the game's shipped settings point at; its data is kept
# in the user's data folder. Stop it with Ctrl-C.
service: build
	$(BUILD)/norvane-service --port 8765 $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The headless tests again on a build of its own under AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= build-sanitize
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVANE_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@scripts/test-sanitize.sh $(SANITIZE_BUILD) $(JOBS)

# The tests again on a build without SDL, which shows that only the window front end needs it; the battle
# schedule stays in, as it takes seconds and plays the game that this build ships.
NOSDL_BUILD ?= build-nosdl
test-nosdl: deps
	@cmake -S . -B $(NOSDL_BUILD) -DCMAKE_BUILD_TYPE=Release -DNORVANE_SDL=OFF >/dev/null
	@cmake --build $(NOSDL_BUILD) -j $(JOBS)
	cd $(NOSDL_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
