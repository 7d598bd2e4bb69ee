# Thin wrappers over the CMake presets. PRESET=dev builds fastest; PRESET=asan adds the sanitizers.
PRESET ?= release
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
BUILD := build/$(PRESET)

.PHONY: game all-targets run test bench install package packages format clean

game: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target play

run: packages
	$(MAKE) game
	$(BUILD)/bin/hueloom $(ARGS)

test: packages
	$(MAKE) all-targets
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure $(ARGS)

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
