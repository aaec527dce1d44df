-- Deposit rows of hotel and golf reservations: transfers, virtual accounts,
-- card approvals and their cancellations (a cancellation is a row of its own
-- with the negative amount, pointing back through ORG_AGREE_NO).
-- CARD_NO and VALID_THRU are stored enciphered like the personal columns.
CREATE TABLE CB010MS (
    KEY_SEQ             BIGINT        NOT NULL PRIMARY KEY,
    RSV_NO              VARCHAR(10)   NOT NULL,
    PAY_CODE            VARCHAR(3)    NOT NULL,
    APP_DATE            VARCHAR(8)    NOT NULL,
    IPGUM_NAME          VARCHAR(30),
    RSV_AMT             BIGINT        DEFAULT 0 NOT NULL,
    IPGUM_YN            VARCHAR(1)    DEFAULT 'N' NOT NULL,
    USE_YN              VARCHAR(1)    DEFAULT 'Y' NOT NULL,
    CARD_NO             VARCHAR(200),
    VALID_THRU          VARCHAR(100),
    HALBU_MONTH         VARCHAR(2),
    AGREE_YN            VARCHAR(1),
    AGREE_NO            VARCHAR(12),
    ORG_AGREE_NO        VARCHAR(12),
    CARD_COMPANY_CODE   VARCHAR(4),
    CARD_COMPANY_NAME   VARCHAR(30),
    ISSUE_COMPANY_CODE  VARCHAR(4),
    ISSUE_COMPANY_NAME  VARCHAR(30),
    CARD_JOIN_NO        VARCHAR(15),
    AGREE_DATE          VARCHAR(8),
    AGREE_TIME          VARCHAR(6),
    EASY_YN             VARCHAR(1)    DEFAULT 'N',
    TERMINAL_ID         VARCHAR(10),
    SEQUENCE_NO         VARCHAR(20),
    STATUS_FLAG         VARCHAR(1),
    IPGUM_PHONE         VARCHAR(100),
    ACCT_NO             VARCHAR(20),
    I_EMP_NO            VARCHAR(10),
    I_DATE              VARCHAR(19),
    I_IP                VARCHAR(15),
    U_EMP_NO            VARCHAR(10),
    U_DATE              VARCHAR(19),
    U_IP                VARCHAR(15)
);
CREATE INDEX IX_CB010MS_01 ON CB010MS (RSV_NO);

