-- Membership holders and members' allowed room days per membership period.

-- The holder of a membership: a person or a company.
CREATE TABLE BA010MS (
    MEMBER_NO    VARCHAR(10)   NOT NULL PRIMARY KEY,
    MEMBER_NAME  VARCHAR(50)   NOT NULL,
    MOBILE_TEL   VARCHAR(100)
);
CREATE INDEX IX_BA010MS_01 ON BA010MS (MEMBER_NAME);

-- Allowed room days of a main member per period (ANNUAL) and kind of day
-- (USE_CODE, head "C0013"); USE_CNT the days used so far.
CREATE TABLE CD010MS (
    MEMBER_NO  VARCHAR(10)  NOT NULL,
    ANNUAL     VARCHAR(2)   NOT NULL,
    USE_CODE   VARCHAR(2)   NOT NULL,
    HANDO_CNT  INTEGER      DEFAULT 0 NOT NULL,
    USE_CNT    INTEGER      DEFAULT 0 NOT NULL,
    U_EMP_NO   VARCHAR(10),
    U_DATE     VARCHAR(19),
    U_IP       VARCHAR(15),
    PRIMARY KEY (MEMBER_NO, ANNUAL, USE_CODE)
);
