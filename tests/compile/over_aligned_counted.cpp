// Made with ALIGNMENT 16 this compiles; with more, the objects' heap must refuse the type where it is made.
#include "platform/base/ref.h"

struct alignas(ALIGNMENT) Counted : platform::Ref {
    float lanes[8];
};

int main() {
    return platform::retainNew<Counted>()->getReferenceCount();
}
