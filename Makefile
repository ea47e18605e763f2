# tilenest: `make play` to play, `make test` to run every test.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build play test test-tsan bench bench-window clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

play: build
	./build/tilenest

# Tests run in an AddressSanitizer + UndefinedBehaviorSanitizer build; the tests of
# the ads' thread hand-off run again under ThreadSanitizer.
test: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTN_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-tsan

# The ads' thread hand-off (network threads to the main thread) under ThreadSanitizer.
test-tsan: deps
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTN_TSAN=ON $(CMAKE_FLAGS)
	cmake --build build-tsan -j $(JOBS) --target tests_ads
	cd build-tsan && ctest --output-on-failure -j $(JOBS) -R '^Ads'

bench: build
	./build/tilenest_bench

# The windowed game under Xvfb (no GPU) a few seconds a scene: frames per second,
# frames over 25 ms, draw time, start to first frame, CPU and peak memory.
bench-window: build
	@bash tools/install-deps.sh --window
	bash tools/bench-window.sh build

clean:
	rm -rf build build-asan build-tsan
