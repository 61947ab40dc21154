-- Blocking and reporting. A block parts two users: their friendship ends, no new request or
-- one-to-one message passes between them, and neither sees the other's calendar.

insert into private.settings (name, value) values ('report_daily_limit', 10);

-- Another existing user; oneself and unknown ids are refused.
create function private.require_other_user(p_user uuid) returns void
language plpgsql stable
set search_path = ''
as $$
begin
  if p_user is null or p_user = private.me() or not exists (select 1 from auth.users where id = p_user) then
    raise exception 'invalid user';
  end if;
end
$$;

create function private.block(p_user uuid) returns void
language plpgsql
set search_path = ''
as $$
declare
  me uuid := private.me();
begin
  perform private.require_other_user(p_user);
  insert into public.blocks (blocker_id, blocked_id) values (me, p_user) on conflict do nothing;
  delete from public.friendships
  where (requester_id = me and addressee_id = p_user) or (requester_id = p_user and addressee_id = me);
end
$$;

-- Files one report within the reporter's daily cap, blocking the reported user when asked.
create function private.file_report(
  p_user uuid, p_message public.messages, p_reason text, p_detail text, p_block boolean)
returns void
language plpgsql
set search_path = ''
as $$
declare
  me uuid := private.me();
  detail text := btrim(coalesce(p_detail, ''));
begin
  if p_reason is null or p_reason not in ('spam', 'abuse', 'inappropriate', 'other') then
    raise exception 'invalid reason';
  end if;
  if char_length(detail) > 1000 then
    raise exception 'detail too long';
  end if;
  -- Serialises one reporter's reports, so that the cap holds under parallel requests.
  perform 1 from public.profiles where id = me for update;
  if (select count(*) from public.reports
      where reporter_id = me and created_at >= private.today()::timestamp at time zone 'Asia/Seoul')
     >= private.setting('report_daily_limit') then
    raise exception 'too many reports today';
  end if;
  insert into public.reports (reporter_id, reported_user_id, message_id, message_body, message_payload, reason, detail)
  values (me, p_user, p_message.id, p_message.body, p_message.payload, p_reason, detail);
  if coalesce(p_block, false) then
    perform private.block(p_user);
  end if;
end
$$;

-- The users the signed-in user blocked, the latest first.
create function public.my_blocks()
returns table (user_id uuid, nickname text, blocked_at timestamptz)
language sql stable security definer
set search_path = ''
as $$
  select b.blocked_id, p.nickname, b.created_at
  from public.blocks b
  left join public.profiles p on p.id = b.blocked_id
  where b.blocker_id = private.me()
  order by b.created_at desc, b.blocked_id
$$;

create function public.block_user(p_user uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.block(p_user);
end
$$;

-- Lifts the block; a former friendship is not restored.
create function public.unblock_user(p_user uuid) returns void
language sql security definer
set search_path = ''
as $$
  delete from public.blocks where blocker_id = private.me() and blocked_id = p_user
$$;

create function public.report_user(p_user uuid, p_reason text, p_detail text, p_block boolean) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.require_other_user(p_user);
  perform private.file_report(p_user, null, p_reason, p_detail, p_block);
end
$$;

-- Reports a message of another member of one of the user's rooms; the report keeps its text.
create function public.report_message(p_message uuid, p_reason text, p_detail text, p_block boolean) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  reported public.messages := private.room_message(p_message, false);
begin
  if reported.sender_id = private.me() then
    raise exception 'invalid user';
  end if;
  perform private.file_report(reported.sender_id, reported, p_reason, p_detail, p_block);
end
$$;

revoke execute on function public.my_blocks() from public, anon;
revoke execute on function public.block_user(uuid) from public, anon;
revoke execute on function public.unblock_user(uuid) from public, anon;
revoke execute on function public.report_user(uuid, text, text, boolean) from public, anon;
revoke execute on function public.report_message(uuid, text, text, boolean) from public, anon;
grant execute on function public.my_blocks() to authenticated;
grant execute on function public.block_user(uuid) to authenticated;
grant execute on function public.unblock_user(uuid) to authenticated;
grant execute on function public.report_user(uuid, text, text, boolean) to authenticated;
grant execute on function public.report_message(uuid, text, text, boolean) to authenticated;
