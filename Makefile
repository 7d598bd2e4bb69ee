# Thin wrappers over the CMake presets. PRESET=dev builds fastest; PRESET=asan adds the sanitizers.
PRESET ?= release
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
BUILD := build/$(PRESET)

.PHONY: game all-targets run test bench soak install package packages format clean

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

clean:
	rm -rf build

$(BUILD)/build.ninja:
	cmake --preset $(PRESET)
