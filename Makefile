# Thin wrappers over the CMake presets. PRESET=dev builds fastest; PRESET=asan adds the sanitizers.
PRESET ?= release
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
BUILD := build/$(PRESET)

.PHONY: game all-targets run test bench soak fuzz install package packages format tidy clean

game: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target play

run: packages
	$(MAKE) game
	$(BUILD)/bin/hueloom $(ARGS)

test: packages
	$(MAKE) all-targets
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure $(ARGS)

bench: packages
	$(MAKE) all-targets
	tools/bench $(BUILD)/bin build/bench.json
	$(BUILD)/bin/hueloom-bench --benchmark_filter='^(Scroll|Zoom|Place)'

# The long form of the endurance tests. PRESET=asan also finds leaks.
soak: packages
	$(MAKE) all-targets
	rm -f $(BUILD)/test_journeys*_tests.cmake
	HUELOOM_SOAK=1 ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure -R Soak
	rm -f $(BUILD)/test_journeys*_tests.cmake

# The fuzzers, built with clang, each for FUZZ_SECONDS. Seeds come from the content of an earlier build;
# FUZZ_SEED=0 varies the run.
FUZZ_SECONDS ?= 300
FUZZ_SEED ?= 0
fuzz: packages
	test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target fuzzers
	tools/fuzz $(FUZZ_SECONDS) $(FUZZ_SEED)

install: game
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

package: packages
	$(MAKE) game
	cd $(BUILD) && cpack

all-targets: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

packages:
	@tools/install-packages

format:
	git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format -i

# clang-tidy's checks of .clang-tidy; fails on any finding. FILES narrows it, e.g. FILES=/src/jigsaw/.
tidy: packages
	tools/tidy $(JOBS) '$(FILES)'

clean:
	rm -rf build

$(BUILD)/build.ninja:
	cmake --preset $(PRESET)
