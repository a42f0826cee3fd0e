# Reversing the words of a sentence with InStrRev, Mid and Left, then replacing a word.
def main():
    sentence = "the quick brown fox jumps over the lazy dog near the river bank"
    total = 0
    for _ in range(40000):
        rest = sentence
        reversed_ = ""
        p = rest.rfind(" ") + 1
        while p > 0:
            reversed_ = reversed_ + rest[p:] + " "
            rest = rest[:p - 1]
            p = rest.rfind(" ") + 1
        reversed_ = (reversed_ + rest).replace("the", "a")
        total = total + len(reversed_) + reversed_.find("fox") + 1
    return total


if __name__ == "__main__":
    print(main())
