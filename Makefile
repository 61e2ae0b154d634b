# The two commands: `make run` plays the game, `make test` builds and runs
# every test. `make bench` runs the benchmarks.
PRESET_TEST ?= debug
JOBS ?= $(shell nproc)

.PHONY: run test bench deps build-release build-test asan tsan clean promo-demo web-deps build-web-node build-web web-test web serve-web

deps:
	@./scripts/install-deps.sh

build-release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

# Without a display there is no window to play in: the autoplay bot plays
# mission 1 and driving test 1 instead and says what happens.
run: build-release
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display; the autoplay bot plays"; \
	  ./build/release/crust-courier --headless --autoplay $(ARGS); \
	else \
	  ./build/release/crust-courier $(ARGS); \
	fi

# The debug build runs the suite under the address and undefined-behaviour
# sanitizers. CI sets WERROR=ON so that a warning fails the build.
WERROR ?= OFF

build-test: deps
	@cmake --preset $(PRESET_TEST) -DCRUST_WARNINGS_AS_ERRORS=$(WERROR) >/dev/null
	@cmake --build --preset $(PRESET_TEST) -j $(JOBS)

# The web build (the page and its Node runner, WebAssembly) is built
# incrementally beside the native one; its libraries are made once into
# build/web-deps.
test: build-test build-web
	ctest --preset $(PRESET_TEST) -j $(JOBS)
	@JOBS=$(JOBS) ./scripts/fuzz.sh quick $(FUZZ_QUICK_SECONDS)

asan: test

tsan:
	@$(MAKE) --no-print-directory test PRESET_TEST=tsan

bench: build-release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build

# `make package`: a Debian package of the release build, left in build/release/
# (install it with `sudo apt install ./build/release/crust-courier_*.deb`).
.PHONY: package
package: build-release
	@cd build/release && cpack -G DEB
	@ls build/release/*.deb

# `make promo-demo`: a local promotion backend (demo/promo on 127.0.0.1) and
# the game pointed at it, so the menu's promotion slots fill and the rating
# panel shows. Without a display the game plays headless for a while.
promo-demo: build-release
	@./scripts/promo-demo.sh build/release $(ARGS)

# The fuzz targets of tests/fuzz (clang, in build/fuzz): `make test` replays
# each corpus and fuzzes each target FUZZ_QUICK_SECONDS; `make fuzz` fuzzes
# each FUZZ_SECONDS and prints its executions and findings.
FUZZ_QUICK_SECONDS ?= 3
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz: deps
	@JOBS=$(JOBS) ./scripts/fuzz.sh run $(FUZZ_SECONDS)

# `make soak`: 1,000 kills of a writer of saved progress (kills, acknowledged
# writes, lost, corrupt), then the autoplay bot for 10 hours of game time
# headless and 10 minutes in the window under Xvfb (resident memory after
# warm-up and at the end, log errors, frame times).
.PHONY: soak
soak: build-release
	@./scripts/soak.sh

# The game compiled to WebAssembly. `make web-test` plays every scenario file
# under Node and checks it against the native runner, and opens the page in
# headless Chromium. build-web-node makes only the Node runner (build/web-node).
web-deps: deps
	@JOBS=$(JOBS) ./scripts/web-deps.sh build/web-deps

build-web-node: web-deps
	@cmake --preset web-node -DCRUST_WARNINGS_AS_ERRORS=$(WERROR) >/dev/null
	@cmake --build --preset web-node -j $(JOBS)

web-test: build-test build-web
	ctest --preset $(PRESET_TEST) -j $(JOBS) -L web

# `make web`: the page in build/web (index.html, the module, its data), with
# the sound clips baked by the native build. `make serve-web` serves it on
# http://127.0.0.1:$(WEB_PORT)/ for a person to open.
WEB_PORT ?= 8080

build-web: web-deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS) --target game-clips
	@cmake --preset web -DCRUST_WARNINGS_AS_ERRORS=$(WERROR) >/dev/null
	@cmake --build --preset web -j $(JOBS)

web: build-web
	@echo "make web: the page is in build/web/ (make serve-web serves it)"

serve-web: web
	@echo "make serve-web: open http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops)"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build/web
