// The level and grade that zombie kinds, buildings and main upgrades all have.
#pragma once

namespace json {
class Value;
}

class UpgradeRank {
public:
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int getGrade() const { return m_grade; }
    void setGrade(int grade) { m_grade = grade; }

    json::Value makeJsonValue() const;
    void initFromJsonValue(const json::Value& value);

    bool operator==(const UpgradeRank&) const = default;

private:
    int m_level = 1;
    int m_grade = 1;
};
