#pragma once
// Shows one of its phrases, picked at random, in its label: the waiting panels' "while you wait" line.
//
//   picker->ShowRandomPhrase();   // label shows phrases[Random::Range(0, phrases.size())]
//
// With no phrases or no label it changes nothing and writes one warning. Phrases are shown as written (no
// markup). Main thread only.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TextMeshProUGUI;
}

namespace mossgrove {

class RandomPhrasePicker : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void ShowRandomPhrase();

    engine::Ref<engine::TextMeshProUGUI> label;
    std::vector<std::string> phrases;
};

}  // namespace mossgrove
