#pragma once

#include <map>
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprite.h"

namespace engine {

// What a player sees, kept as state: the headless backend lets tests read it,
// the window draws it.

// A world or UI text. With a fit width (world units) it is drawn smaller when it would be wider,
// the one rule that keeps a caption inside its button or panel.
class Text : public Behaviour<Text> {
public:
    std::string text;
    Color color = Color::White();
    int sortingOrder = 0;
    float fitWidth = 0;
};

class SpriteRenderer : public Behaviour<SpriteRenderer> {
public:
    SpriteHandle sprite;
    Color color = Color::White();
    int sortingOrder = 0;
};

// A UI image with a fill amount (bars, charge rings).
class Image : public Behaviour<Image> {
public:
    SpriteHandle sprite;
    Color color = Color::White();
    float fillAmount = 1;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Parameters of an animation controller; the clips themselves belong to the drawing backend.
class Animator : public Behaviour<Animator> {
public:
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const {
        auto it = ints_.find(name);
        return it == ints_.end() ? 0 : it->second;
    }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const {
        auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

private:
    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;
};

}  // namespace engine
