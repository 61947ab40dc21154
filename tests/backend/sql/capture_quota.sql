-- Consent to the picture analysis and its daily quota.
begin;

select t.sign_up('a');
select t.sign_up('b');

select t.act_as('a');
select t.expect_equal(row(s.*)::text, '(f,0,10)', 'a new user: no consent, nothing used') from public.ai_status() s;
select t.expect_equal(t.count('select * from public.ai_status()'), 1::bigint, 'always one row');

-- Spending is for the analysis function (service role) only.
select t.expect_error($$select public.ai_use_quota(t.id('a'))$$, 'permission denied');
select t.expect_error($$select public.ai_refund_quota(t.id('a'))$$, 'permission denied');
select t.act_as_service();
select t.expect_error($$select public.ai_use_quota(t.id('a'))$$, 'consent_required');

select t.act_as('a');
select public.ai_set_consent(true);
select t.expect(consented and consented_at is not null, 'consent with its time') from public.ai_consents;
select t.act_as_service();
select t.expect_equal(public.ai_use_quota(t.id('a')), 9, 'nine left after one');
select public.ai_use_quota(t.id('a')) from generate_series(1, 9);
select t.expect_error($$select public.ai_use_quota(t.id('a'))$$, 'quota_exceeded');
select public.ai_refund_quota(t.id('a'));
select t.act_as('a');
select t.expect_equal(row(s.*)::text, '(t,9,10)', 'the refund shows at once') from public.ai_status() s;

-- Yesterday's use does not count today.
select t.act_as_owner();
update public.ai_usage set day = day - 1 where user_id = t.id('a');
select t.act_as('a');
select t.expect_equal(used, 0, 'a new day') from public.ai_status();

-- Withdrawing consent stops the analysis again.
select public.ai_set_consent(false);
select t.expect(not consented and consented_at is null, 'consent withdrawn') from public.ai_consents;
select t.act_as_service();
select t.expect_error($$select public.ai_use_quota(t.id('a'))$$, 'consent_required');

-- Users see only their own consent and usage.
select t.act_as('b');
select t.expect_equal(t.count('select * from public.ai_consents'), 0::bigint, 'no consent of others'),
       t.expect_equal(t.count('select * from public.ai_usage'), 0::bigint, 'no usage of others');
select t.expect_error($$update public.ai_usage set used = 0$$, 'permission denied');
select t.act_as_anon();
select t.expect_error($$select * from public.ai_status()$$, 'permission denied');

rollback;
