# tilenest: `make play` to play, `make test` to run every test.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# How long `make fuzz` runs each fuzz target, in seconds.
FUZZ_SECONDS ?= 60

PREFIX ?= /usr/local

# How many runs of the whole suite `make test-stress` asks to pass in a row.
STRESS_REPEAT ?= 5

.PHONY: deps build play test test-stress test-tsan test-fuzz fuzz bench bench-window window-check install package web test-web serve-web docs clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

# A window needs a display: say so at once rather than after the build.
play:
	@[ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] || { echo "no display: set DISPLAY or use --headless" >&2; exit 2; }
	@$(MAKE) --no-print-directory build
	./build/tilenest

# Tests run in an AddressSanitizer + UndefinedBehaviorSanitizer build; the tests of
# the ads' thread hand-off run again under ThreadSanitizer. The order is random, so a
# test that needs another to run first shows.
test: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTN_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS) --schedule-random
	$(MAKE) test-tsan
	$(MAKE) test-fuzz

# The sanitizer tests STRESS_REPEAT times in a random order, twice as many at once as
# there are cores: tests that share a file or race the machine's speed fail here.
test-stress: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTN_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $$((2 * $$(nproc))) --schedule-random --repeat until-fail:$(STRESS_REPEAT)

# The ads' thread hand-off (network threads to the main thread) under ThreadSanitizer.
test-tsan: deps
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTN_TSAN=ON $(CMAKE_FLAGS)
	cmake --build build-tsan -j $(JOBS) --target tests_ads
	cd build-tsan && ctest --output-on-failure -j $(JOBS) --schedule-random -R '^Ads'

# Installs the game under PREFIX (DESTDIR is honoured, as for any install).
install: build
	cmake --install build --prefix $(PREFIX)

# A Debian package (build-deb/tilenest_<version>_<arch>.deb): a release build whose
# program goes to /usr/games, as Debian keeps games; it finds /usr/share/tilenest.
# Debian's build flags, hardening included (fortify, stack protector, relro, bindnow).
# The maintainer is TN_MAINTAINER (CMAKE_FLAGS="-DTN_MAINTAINER=Name <address>"), else
# $DEBFULLNAME <$DEBEMAIL>, else the project's own address.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps
	cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_BINDIR=games \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)" $(CMAKE_FLAGS)
	cmake --build build-deb -j $(JOBS) --target tilenest tn_docs
	cd build-deb && cpack -G DEB

# Each fuzz target for a few seconds, when clang with libFuzzer is installed.
test-fuzz:
	@JOBS=$(JOBS) bash tools/fuzz.sh 5 --skip-without-clang

# Each fuzz target for FUZZ_SECONDS (clang is installed when missing).
fuzz: deps
	@command -v clang++ >/dev/null || TN_WITH_CLANG=1 bash tools/install-deps.sh
	@JOBS=$(JOBS) bash tools/fuzz.sh $(FUZZ_SECONDS)

# The browser build into build-web/ (libraries cached outside the clone).
web:
	@JOBS=$(JOBS) bash web/make-web.sh

# Drives the browser build in headless Chromium (make web first).
test-web:
	@TN_WITH_WEB=1 bash tools/install-deps.sh
	node web/test-web.mjs build-web

# Serves build-web/ on http://127.0.0.1:8080/ for a browser on this machine.
serve-web:
	cd build-web && python3 -m http.server 8080 --bind 127.0.0.1

bench: build
	./build/tilenest_bench

# The windowed game under Xvfb (no GPU) a few seconds a scene: frames per second,
# frames over 25 ms, draw time, start to first frame, CPU and peak memory.
bench-window: build
	@bash tools/install-deps.sh --window
	bash tools/bench-window.sh build

# The window on 1366 x 768 and 1024 x 600 virtual screens with a window manager: the
# whole window on the usable area (screenshots in build/window-check/).
window-check: build
	@bash tools/install-deps.sh --window
	bash tools/window-check.sh build

# The layers picture of docs/ARCHITECTURE.md, drawn again from the include graph of src/
# (the test Docs.LayersPictureInStep fails while the committed one is out of step).
docs:
	cmake -DROOT=$(CURDIR) -DOUT=$(CURDIR)/docs/layers.svg -P tools/layers/LayersPicture.cmake

clean:
	rm -rf build build-asan build-tsan build-fuzz build-deb build-web
